/*
 * Turns numbers, money, dates and times into text by the fields of a Locale. Numbers are rounded
 * as decimal strings by rounded_digits, then split, grouped and joined by compose_number; percent
 * and currency build on that result. Dates take either the locale's numeric pattern or a word
 * order chosen by language. Work is done in ASCII digits, and in_digits_of swaps them near the end
 * when the locale asks for native ones.
 */
#include "kestro/gui/i18n/format.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/dates.hpp"
#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::i18n {
namespace {

constexpr char32_t kArabicIndicZero = U'\u0660';
// Counted from Monday as 0, to match the weekday tables.
constexpr std::int64_t kWeekdayOfDayZero = 3;  // a Thursday

struct Currency {
    std::string_view code;
    std::string_view symbol;
};

// clang-format off
constexpr std::array kCurrencies{
    Currency{"EGP", "ج.م."},
    Currency{"EUR", "€"},
    Currency{"GBP", "£"},
    Currency{"SAR", "ر.س."},
    Currency{"USD", "$"},
};
// clang-format on

std::string in_digits_of(const Locale& locale, const std::string& text) {
    return locale.native_digits ? to_native_digits(text) : text;
}

void increment(std::string& digits) {
    // Carries from the right: "199" becomes "200", and "999" runs through the whole loop to "000"
    // and gains a leading 1.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

/// The magnitude's digits without the point: at least one, and then exactly `decimals` more.
std::string rounded_digits(double magnitude, std::size_t decimals) {
    std::string digits = format_shortest(magnitude);
    // Text without a point gets its own length here, so the erase below removes nothing.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    digits.erase(point, 1);
    // Saturation keeps a huge decimals value from wrapping round to a small count.
    const std::size_t kept = saturating_add(point, decimals);
    // Decided before the resize, which cuts off the deciding digit. For "2.675" and two decimals
    // the digits are "2675", kept is 3 and the '5' turns "267" into "268".
    const bool round_up = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (round_up) {
        increment(digits);
    }
    return digits;
}

/// `whole` may carry a sign.
std::string compose_number(const Locale& locale, const std::string& whole, std::string_view fraction, bool group) {
    // Only the whole part is grouped, and while its digits are still ASCII. An empty fraction
    // drops the decimal separator as well.
    std::string text = group ? group_digits(whole, locale.group_separator) : whole;
    if (!fraction.empty()) {
        text.append(locale.decimal_separator).append(fraction);
    }
    return in_digits_of(locale, text);
}

std::string numeric_date(const Locale& locale, const Date& date) {
    // The longer token of each pair is replaced before the shorter, or "M" would match twice
    // inside "MM". The values inserted hold no letters, so later passes leave them alone. 9
    // December 2026 in "M/d/yyyy" gives "12/9/2026".
    std::string text = replace_all(locale.date_pattern, "yyyy", fmt::format("{:04}", date.year()));
    text = replace_all(text, "MM", fmt::format("{:02}", date.month()));
    text = replace_all(text, "M", std::to_string(date.month()));
    text = replace_all(text, "dd", fmt::format("{:02}", date.day()));
    text = replace_all(text, "d", std::to_string(date.day()));
    return in_digits_of(locale, text);
}

std::string worded_date(const Locale& locale, const Date& date, bool abbreviated) {
    // The Date constructor requires a month from 1 to 12, which keeps this index in range.
    const std::string_view month = (abbreviated ? locale.months_short : locale.months_full)[date.month() - 1];
    const std::string day = in_digits_of(locale, std::to_string(date.day()));
    const std::string year = in_digits_of(locale, std::to_string(date.year()));
    // Spanish joins full month names with "de", as in "9 de diciembre de 2026", but writes the
    // short form as "9 dic 2026".
    if (locale.language == "es" && !abbreviated) {
        return fmt::format("{} de {} de {}", day, month, year);
    }
    if (locale.language == "es" || locale.language == "ar") {
        return fmt::format("{} {} {}", day, month, year);
    }
    return fmt::format("{} {}, {}", month, day, year);
}

std::string_view weekday_name(const Locale& locale, const Date& date) {
    const std::int64_t days = days_from_civil(date.year(), date.month(), date.day());
    // Days before day zero are negative, so the remainder has to be floored: day -4 gives -1,
    // which floor_mod turns into 6, a Sunday, where % would yield a negative index.
    return locale.weekdays_full[static_cast<std::size_t>(floor_mod(days + kWeekdayOfDayZero, 7))];
}

}  // namespace

Date::Date(int year, unsigned month, unsigned day) : year_(year), month_(month), day_(day) {
    require(month >= 1 && month <= 12, "month out of range");
    require(day >= 1 && day <= 31, "day out of range");
}

std::string to_native_digits(std::string_view text) {
    std::string native;
    for (const char c : text) {
        if (is_ascii_digit(c)) {
            append_char(native, kArabicIndicZero + static_cast<char32_t>(c - '0'));
        } else {
            // Bytes of multi-byte UTF-8 characters are not ASCII digits, so they pass through
            // unchanged.
            native += c;
        }
    }
    return native;
}

Result<std::string> format_number(const Locale& locale, double x, std::size_t decimals, bool group) {
    if (!std::isfinite(x)) {
        return failure(fmt::format("cannot format non-finite {}", format_shortest(x)));
    }
    std::string digits = rounded_digits(std::abs(x), decimals);
    // A value that rounds to zero gets no minus sign: -0.004 with two decimals has the digits
    // "000" and prints as zero.
    if (x < 0.0 && digits.find_first_not_of('0') != std::string::npos) {
        digits.insert(digits.begin(), '-');
    }
    // Counting from the end stays right after a carry or a sign has lengthened the text. 9.99 with
    // one decimal gives "100", which splits into "10" and "0".
    const std::size_t point = digits.size() - decimals;
    return compose_number(locale, digits.substr(0, point), digits.substr(point), group);
}

std::string format_integer(const Locale& locale, std::int64_t n, bool group) {
    return compose_number(locale, std::to_string(n), "", group);
}

Result<std::string> format_percent(const Locale& locale, double x, std::size_t decimals) {
    // x is a ratio, so 0.256 without decimals gives 26, shown as "26%" in English and "26 %" in
    // Spanish.
    Result<std::string> number = format_number(locale, x * 100.0, decimals, true);
    if (number) {
        number->append(locale.percent_space ? " " : "").append(locale.percent_sign);
    }
    return number;
}

Result<std::string> format_currency(const Locale& locale, double amount, std::optional<std::string_view> code,
                                    std::size_t decimals) {
    // An explicit code overrides the locale's own, and upper-casing lets "eur" match the table.
    const std::string wanted = to_upper(code.value_or(locale.currency_code));
    const auto currency = std::ranges::find(kCurrencies, wanted, &Currency::code);
    if (currency == kCurrencies.end()) {
        // The codes are spelled out in this message, so a change to kCurrencies has to be repeated
        // here.
        return failure(fmt::format("unknown currency {} (table: EGP, EUR, GBP, SAR, USD)", quote(wanted)));
    }
    // The magnitude is formatted alone so that the sign can go before the symbol, as in "-$5.00".
    const Result<std::string> number = format_number(locale, std::abs(amount), decimals, true);
    if (!number) {
        return failure(number.error());
    }
    const std::string_view sign = amount < 0.0 ? "-" : "";
    const std::string_view space = locale.currency_space ? " " : "";
    if (locale.currency_after) {
        return fmt::format("{}{}{}{}", sign, *number, space, currency->symbol);
    }
    return fmt::format("{}{}{}{}", sign, currency->symbol, space, *number);
}

Result<std::string> format_date(const Locale& locale, const Date& date, std::string_view style) {
    if (style == "short") {
        return numeric_date(locale, date);
    }
    if (style == "medium" || style == "long") {
        return worded_date(locale, date, style == "medium");
    }
    if (style == "full") {
        // English gives "Wednesday, December 9, 2026" and Spanish "miércoles 9 de diciembre de
        // 2026".
        const std::string_view separator = locale.language == "en" ? ", " : " ";
        return fmt::format("{}{}{}", weekday_name(locale, date), separator, worded_date(locale, date, false));
    }
    return failure(fmt::format("unknown date style {}", quote(style)));
}

std::string format_time(const Locale& locale, const TimeOfDay& time, bool with_seconds) {
    unsigned hour = time.hour;
    std::string suffix;
    if (locale.clock_12h) {
        // The marker is chosen before the next line reduces the hour, which loses the half of the
        // day.
        suffix = fmt::format(" {}", hour > 11 ? locale.pm_marker : locale.am_marker);
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        hour = hour % 12 == 0 ? 12 : hour % 12;
    }
    const std::string seconds = with_seconds ? fmt::format(":{:02}", time.second) : "";
    // The suffix joins after digit conversion, so a marker keeps any digits it contains.
    return in_digits_of(locale, fmt::format("{}:{:02}{}", hour, time.minute, seconds)) + suffix;
}

}  // namespace kestro::i18n
