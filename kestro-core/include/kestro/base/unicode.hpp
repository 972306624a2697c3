// Unicode character properties and case mappings, the same in every locale.
#pragma once

#include <string>
#include <string_view>

namespace kestro {

/// The White_Space property.
constexpr bool is_white_space(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The general category Cc.
constexpr bool is_control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool is_alphabetic(char32_t c);
bool is_numeric(char32_t c);
bool is_alphanumeric(char32_t c);
bool is_uppercase(char32_t c);
bool is_lowercase(char32_t c);

/// Whether the character shows as itself: no control, format, separator (but the space), unassigned or
/// private-use character, and no mark that would join the character before it.
bool stands_alone(char32_t c);

/// The full mappings, which may change the length: "ß" becomes "SS".
std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

}  // namespace kestro
