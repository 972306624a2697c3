// Numbers to and from text. Nothing here depends on the locale, and every formatter writes the values that are
// not finite as "NaN", "inf" and "-inf".
#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestro {

/// The fewest digits that read back to the same value, never with an exponent: "100", "0.0000001", "-0".
std::string format_shortest(double value);
std::string format_shortest(float value);

/// Exactly `decimals` places, rounded from the exact binary value with ties to even.
std::string format_fixed(double value, std::size_t decimals);

inline std::string format_whole(double value) {
    return format_fixed(value, 0);
}

/// `format_fixed` without the zeros at the end of its fraction, or a point with nothing after it.
std::string format_trimmed(double value, std::size_t decimals);

/// The shortest digits in the form that diagnostics use, which always shows a float: "3.0", "1e16", "1.5e-7".
std::string format_debug(double value);

/// Separates the digits of a number's whole part in threes: "-1234.5" gives "-1,234.5".
std::string group_digits(std::string_view number, std::string_view separator = ",");

/// Reads the whole text as an optional sign and then a decimal number ("1.", ".5", "2.5e3") or "inf",
/// "infinity" or "nan" in any case. Too large gives infinity and too small zero; blanks and hex are refused.
std::optional<double> parse_f64(std::string_view text);

/// Reads the whole text as an optional sign and digits; nothing when the number does not fit `T`.
template <std::integral T>
std::optional<T> parse_int(std::string_view text, int base = 10) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    T value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, base);
    return error == std::errc{} && end == last ? std::optional(value) : std::nullopt;
}

}  // namespace kestro
