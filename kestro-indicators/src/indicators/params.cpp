/*
 * Reads indicator settings from comma-separated text and hands them out by position. Parsing never
 * reports an error: a piece without a leading number becomes 0, which `count` then treats as a
 * request for the default, while `real` returns it as it is.
 */
#include "kestro/indicators/params.hpp"

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

#include "indicators/blanks.hpp"

namespace kestro {
namespace {

// Returns `at` unchanged when nothing matches, so callers can compare positions to see whether a
// character was taken.
std::size_t skip_one_of(std::string_view text, std::size_t at, std::string_view choices) {
    return at < text.size() && choices.contains(text[at]) ? at + 1 : at;
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_ascii_digit(text[at])) {
        ++at;
    }
    return at;
}

std::size_t skip_exponent(std::string_view text, std::size_t at) {
    const std::size_t after_e = skip_one_of(text, at, "eE");
    const std::size_t digits = skip_one_of(text, after_e, "+-");
    const std::size_t end = skip_digits(text, digits);
    // An exponent counts only with its letter and at least one digit; "2e+" is therefore read as
    // 2.
    return after_e > at && end > digits ? end : at;
}

}  // namespace

std::size_t IndicatorParams::count(std::size_t position, std::size_t fallback) const {
    // A missing, zero, negative or NaN value fails the test below and gives the fallback.
    const double value = real(position, 0.0);
    return value > 0.0 ? saturate_cast<std::size_t>(value) : fallback;
}

double IndicatorParams::real(std::size_t position, double fallback) const {
    return position < values_.size() ? values_[position] : fallback;
}

std::vector<double> parse_params(std::string_view text) {
    std::vector<double> values;
    for (const std::string_view piece : split(text, ',')) {
        // Blank pieces take no position: "5, ,3" puts 3 at position 1, not 2.
        if (!indicators::trim_blanks(piece).empty()) {
            values.push_back(parse_number_lenient(piece));
        }
    }
    return values;
}

double parse_number_lenient(std::string_view text) {
    text = trim_start(text);
    const std::size_t whole_end = skip_digits(text, skip_one_of(text, 0, "+-"));
    const std::size_t fraction_end = skip_digits(text, skip_one_of(text, whole_end, "."));
    // Only the longest numeric prefix is parsed, so "12abc" gives 12 and "abc" gives 0.
    return parse_f64(text.substr(0, skip_exponent(text, fraction_end))).value_or(0.0);
}

}  // namespace kestro
