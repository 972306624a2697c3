#include "kestro/base/ascii.hpp"

#include <algorithm>

namespace kestro {

std::string ascii_lower(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = ascii_lower(c);
    }
    return folded;
}

std::string ascii_upper(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = ascii_upper(c);
    }
    return folded;
}

bool equals_ignore_ascii_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

bool is_ascii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool is_all_digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return is_ascii_digit(c); });
}

}  // namespace kestro
