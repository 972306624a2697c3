/*
 * Turns floating-point numbers into text and back. The shortest forms pass through Decimal:
 * shortest_decimal takes the scientific output of to_chars apart, and positional lays the digits
 * out again without an exponent. The fixed forms ask to_chars directly, and parse_f64 relies on
 * from_chars, settling results outside the range of a double from the text itself.
 */
#include "kestro/base/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "kestro/base/numbers.hpp"

namespace kestro {
namespace {

// The largest finite double is about 1.8e308, which has 309 digits before the point.
constexpr std::size_t kMaxWholeDigits = 309;

// NaN has to be tested first: it compares false with 0 and would come out as "inf".
std::string format_non_finite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-inf" : "inf";
}

/// A finite value as `sign d.ddd x 10^exponent`.
struct Decimal {
    // Kept apart from the digits, so that -0.0 keeps its sign.
    bool negative = false;
    std::size_t digit_count = 0;
    int exponent = 0;
    std::array<char, 32> buffer{};  ///< the digits and then some

    // The view points into this object's buffer and must not outlive it.
    std::string_view digits() const { return {buffer.data(), digit_count}; }
};

// The scientific form, because the fixed one pads large values with their exact digits in place of zeros.
template <std::floating_point F>
Decimal shortest_decimal(F value) {
    Decimal decimal{.negative = std::signbit(value)};
    char* const start = decimal.buffer.data();
    char* const end =
        std::to_chars(start, start + decimal.buffer.size(), std::abs(value), std::chars_format::scientific).ptr;
    // d[.ddd]e±xx
    char* const mark = std::find(start, end, 'e');
    // Closes the gap left by the point: "1.25e+02" becomes the digits "125" with exponent 2. The
    // copy ends before the mark, so the exponent can still be read.
    char* const digits_end = mark == start + 1 ? mark : std::copy(start + 2, mark, start + 1);
    decimal.digit_count = static_cast<std::size_t>(digits_end - start);
    for (const char* at = mark + 2; at < end; ++at) {
        decimal.exponent = decimal.exponent * 10 + (*at - '0');
    }
    if (mark[1] == '-') {
        decimal.exponent = -decimal.exponent;
    }
    return decimal;
}

// For the digits "15", exponent -3 gives "0.0015", 0 gives "1.5" and 3 gives "1500".
std::string positional(const Decimal& decimal) {
    std::string text(decimal.negative ? "-" : "");
    const std::string_view digits = decimal.digits();
    if (decimal.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
        text += digits;
        return text;
    }
    const auto whole_digits = static_cast<std::size_t>(decimal.exponent) + 1;
    if (digits.size() > whole_digits) {
        text += digits.substr(0, whole_digits);
        text += '.';
        text += digits.substr(whole_digits);
    } else {
        text += digits;
        text.append(whole_digits - digits.size(), '0');
    }
    return text;
}

/// Which way a well-formed, non-zero number left the range of a double.
bool is_too_large(std::string_view number) {
    // Only the sign of the overall power of ten matters here. In "0.001e400" the first digit is at
    // 4 and the point at 1, and 400 > 3 means too large; in "100e-400", -400 > -3 fails, so it is
    // too small.
    const std::size_t mark = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, mark);
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first_digit = static_cast<std::int64_t>(mantissa.find_first_of("123456789"));
    if (mark == number.size()) {
        return point > first_digit;
    }
    const std::string_view exponent_text = number.substr(mark + 1);
    const auto exponent = parse_int<std::int64_t>(exponent_text);
    // An exponent that does not parse, such as one too long for 64 bits, is judged by its sign.
    return exponent ? *exponent > first_digit - point : !exponent_text.starts_with('-');
}

}  // namespace

std::string format_shortest(double value) {
    // Whole numbers that a double holds exactly are their own shortest form, and the most common in files.
    if (value == std::trunc(value) && std::abs(value) < 0x1p53 && value != 0.0) {
        std::array<char, 24> buffer{};
        char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<std::int64_t>(value)).ptr;
        return std::string(buffer.data(), end);
    }
    return std::isfinite(value) ? positional(shortest_decimal(value)) : format_non_finite(value);
}

// Widening to double first would print 0.1f as 0.10000000149011612 instead of 0.1.
std::string format_shortest(float value) {
    return std::isfinite(value) ? positional(shortest_decimal(value)) : format_non_finite(value);
}

std::string format_fixed(double value, std::size_t decimals) {
    if (!std::isfinite(value)) {
        return format_non_finite(value);
    }
    // Below 1e9 there are nine whole digits, or ten after rounding up, as when 999999999.9 is
    // shown with no decimals. The other two places are for the sign and the point.
    std::string text((std::abs(value) < 1e9 ? 10 : kMaxWholeDigits) + decimals + 2, '\0');
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                                    saturate_cast<int>(decimals))
                          .ptr;
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

std::string format_trimmed(double value, std::size_t decimals) {
    std::string text = format_fixed(value, decimals);
    // Without a point the zeros count: "100" must not shrink to "1". With one, "1.500" becomes
    // "1.5" and "2.000" becomes "2".
    if (text.contains('.')) {
        text.erase(text.find_last_not_of('0') + 1);
        text.erase(text.find_last_not_of('.') + 1);
    }
    return text;
}

std::string format_debug(double value) {
    if (!std::isfinite(value)) {
        return format_non_finite(value);
    }
    Decimal decimal = shortest_decimal(value);
    if (decimal.exponent >= 16 || decimal.exponent < -4) {
        // With the exponent set to 0, positional puts the point after the first digit, so 1.25e20
        // gives "1.25e20".
        const int exponent = std::exchange(decimal.exponent, 0);
        return positional(decimal) + "e" + std::to_string(exponent);
    }
    const std::string text = positional(decimal);
    return text.contains('.') ? text : text + ".0";
}

std::string group_digits(std::string_view number, std::string_view separator) {
    const std::size_t first = number.starts_with('-') || number.starts_with('+') ? 1 : 0;
    const std::size_t end = std::min(number.find_first_not_of("0123456789", first), number.size());
    std::string grouped;
    for (std::size_t i = 0; i < number.size(); ++i) {
        // Counts from the end of the whole digits, so "-1234567.891" with a comma becomes
        // "-1,234,567.891"; the first digit never gets a separator before it.
        if (i > first && i < end && (end - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += number[i];
    }
    return grouped;
}

std::optional<double> parse_f64(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // from_chars would take a second sign, and a payload after "nan".
    if (text.empty() || text.front() == '-' || text.back() == ')') {
        return std::nullopt;
    }
    double magnitude = 0.0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, magnitude);
    // Invalid input leaves `end` at the start, so this rejects it as well as trailing characters.
    if (end != last) {
        return std::nullopt;
    }
    // Out of range leaves `magnitude` unset, though the whole text was read: "1e400" becomes
    // infinity and "-1e-400" becomes -0.0.
    if (error == std::errc::result_out_of_range) {
        magnitude = is_too_large(text) ? kInfinity : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace kestro
