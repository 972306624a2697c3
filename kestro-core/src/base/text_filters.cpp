#include "kestro/base/text_filters.hpp"

#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

std::string leading(std::string_view text, std::string_view allowed) {
    return std::string(text.substr(0, text.find_first_not_of(allowed)));
}

}  // namespace

std::string leading_digits(std::string_view text) {
    return leading(text, "0123456789");
}

std::string leading_integer_text(std::string_view text) {
    return leading(text, "0123456789-");
}

std::string leading_decimal_text(std::string_view text) {
    return leading(text, "0123456789-.");
}

std::string digits_to_string(std::span<const std::uint8_t> digits) {
    std::string text;
    for (const std::uint8_t digit : digits) {
        append_char(text, static_cast<std::uint8_t>('0' + digit));
    }
    return text;
}

std::string ascii_or_tilde(std::string_view text) {
    std::string ascii;
    for (const char32_t c : string_to_chars(text)) {
        ascii += c < 0x80 ? static_cast<char>(c) : '~';
    }
    return ascii;
}

std::string strip_number_punctuation(std::string_view text) {
    std::string stripped(text);
    std::erase_if(stripped, [](char c) { return c == '$' || c == '%' || c == ','; });
    return stripped;
}

}  // namespace kestro
