#include "kestro/base/unicode.hpp"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include <unicase.h>
#include <unictype.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

std::string map_case(std::string_view text, decltype(u8_tolower)& mapping) {
    const std::string valid = decode_utf8_lossy(text);
    std::size_t size = 0;
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> mapped(
        mapping(reinterpret_cast<const std::uint8_t*>(valid.data()), valid.size(), nullptr, nullptr, nullptr, &size),
        &std::free);
    if (!mapped) {
        throw std::bad_alloc();
    }
    return {reinterpret_cast<const char*>(mapped.get()), size};
}

}  // namespace

bool is_alphabetic(char32_t c) {
    return uc_is_property_alphabetic(c);
}

bool is_numeric(char32_t c) {
    return uc_is_general_category_withtable(c, UC_CATEGORY_MASK_N);
}

bool is_alphanumeric(char32_t c) {
    return is_alphabetic(c) || is_numeric(c);
}

bool is_uppercase(char32_t c) {
    return uc_is_property_uppercase(c);
}

bool is_lowercase(char32_t c) {
    return uc_is_property_lowercase(c);
}

bool stands_alone(char32_t c) {
    return is_ascii_printable(c) || (!uc_is_general_category_withtable(c, UC_CATEGORY_MASK_C | UC_CATEGORY_MASK_Z) &&
                                     !uc_is_property_grapheme_extend(c));
}

std::string to_lower(std::string_view text) {
    return is_ascii(text) ? ascii_lower(text) : map_case(text, u8_tolower);
}

std::string to_upper(std::string_view text) {
    return is_ascii(text) ? ascii_upper(text) : map_case(text, u8_toupper);
}

}  // namespace kestro
