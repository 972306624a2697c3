// ASCII classes and case folding, for bytes and characters alike and whatever the locale.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace kestro {

constexpr bool is_ascii_digit(std::integral auto c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_ascii_upper(std::integral auto c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool is_ascii_lower(std::integral auto c) {
    return c >= 'a' && c <= 'z';
}

constexpr bool is_ascii_letter(std::integral auto c) {
    return is_ascii_upper(c) || is_ascii_lower(c);
}

constexpr bool is_ascii_alphanumeric(std::integral auto c) {
    return is_ascii_letter(c) || is_ascii_digit(c);
}

/// Space through tilde.
constexpr bool is_ascii_printable(std::integral auto c) {
    return c >= ' ' && c <= '~';
}

/// 0..15, or -1 for anything that is no hexadecimal digit.
constexpr int hex_digit_value(std::integral auto c) {
    if (is_ascii_digit(c)) {
        return static_cast<int>(c - '0');
    }
    const auto folded = c | 0x20;
    return folded >= 'a' && folded <= 'f' ? static_cast<int>(folded - 'a') + 10 : -1;
}

template <std::integral C>
constexpr C ascii_lower(C c) {
    return is_ascii_upper(c) ? static_cast<C>(c + ('a' - 'A')) : c;
}

template <std::integral C>
constexpr C ascii_upper(C c) {
    return is_ascii_lower(c) ? static_cast<C>(c - ('a' - 'A')) : c;
}

std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);
bool equals_ignore_ascii_case(std::string_view a, std::string_view b);
bool is_ascii(std::string_view text);

/// At least one digit and nothing else.
bool is_all_digits(std::string_view text);

}  // namespace kestro
