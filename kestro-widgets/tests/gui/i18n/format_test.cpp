/*
 * Checks the text produced for numbers, percentages, money, dates and times in English, Spanish
 * and Arabic. Formatters whose input can be refused return a Result with a message that names the
 * bad value, and the others return the string directly. A Locale carries the separators, digits
 * and patterns, so a test can alter a copy to reach unusual forms.
 */
#include "kestro/gui/i18n/format.hpp"

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/testing/misuse_message.hpp"

namespace kestro::i18n {
namespace {

Locale locale(std::string_view tag) {
    return parse_locale_tag(tag).value();
}

TEST(Format, RoundsNumbersAsTheyAreWritten) {
    // Rounding works on the shortest decimal text, half away from zero. The double nearest to
    // 2.675 lies slightly below it, so rounding the binary value would give 2.67. A result of zero
    // loses its minus sign, and 1e21 is written out without an exponent.
    const std::tuple<double, std::size_t, std::string_view> cases[] = {
        {2.675, 2, "2.68"},       {1.005, 2, "1.01"},
        {999.995, 2, "1,000.00"}, {-0.004, 2, "0.00"},
        {-0.005, 2, "-0.01"},     {0.5, 0, "1"},
        {5, 2, "5.00"},           {-123, 0, "-123"},
        {1e-7, 8, "0.00000010"},  {1e21, 0, "1,000,000,000,000,000,000,000"},
    };
    for (const auto& [x, decimals, expected] : cases) {
        EXPECT_EQ(format_number(locale("en"), x, decimals, true).value(), expected);
    }
    EXPECT_EQ(format_number(locale("en"), 1234, 0, false).value(), "1234");
}

TEST(Format, IntegersKeepEveryDigit) {
    // This is 2^53 + 1, which a double cannot hold, so integers must not pass through the
    // floating-point path.
    EXPECT_EQ(format_integer(locale("en"), 9'007'199'254'740'993, false), "9007199254740993");
    // The smallest value has no positive counterpart in 64 bits, so simply negating it would
    // overflow.
    EXPECT_EQ(format_integer(locale("es"), INT64_MIN, true), "-9.223.372.036.854.775.808");
}

TEST(Format, EachLocaleHasItsOwnForms) {
    using Texts = std::vector<std::string>;
    // clang-format off
    const Texts english{
        "1,234.50", "12.5%", "$1,234.50", "2:05 PM", "12:05:07 AM",
        "12/9/2026", "Dec 9, 2026", "December 9, 2026", "Wednesday, December 9, 2026",
    };
    const Texts spanish{
        "1.234,50", "12,5 %", "1.234,50 €", "14:05", "0:05:07",
        "9/12/2026", "9 dic 2026", "9 de diciembre de 2026", "miércoles 9 de diciembre de 2026",
    };
    const Texts arabic{
        "١٬٢٣٤٫٥٠",
        "١٢٫٥٪",
        "١٬٢٣٤٫٥٠ ج.م.",
        "٢:٠٥ م",
        "١٢:٠٥:٠٧ ص",
        "٩/١٢/٢٠٢٦",
        "٩ ديسمبر ٢٠٢٦",
        "٩ ديسمبر ٢٠٢٦",
        "الأربعاء ٩ ديسمبر ٢٠٢٦",
    };
    // clang-format on
    const std::pair<std::string_view, Texts> cases[] = {
        {"en", english}, {"en-US", english}, {"es", spanish}, {"es-ES", spanish}, {"ar", arabic}, {"ar-EG", arabic},
    };
    // A bare language and its regional tag must give the same texts, in the order of the lists
    // above.
    for (const auto& [tag, expected] : cases) {
        const Locale builtin = find_builtin_locale(tag).value();
        Texts texts{
            format_number(builtin, 1234.5, 2, true).value(),
            format_percent(builtin, 0.125, 1).value(),
            format_currency(builtin, 1234.5, std::nullopt, 2).value(),
            format_time(builtin, {14, 5, 7}, false),
            format_time(builtin, {0, 5, 7}, true),
        };
        for (const std::string_view style : {"short", "medium", "long", "full"}) {
            texts.push_back(format_date(builtin, {2026, 12, 9}, style).value());
        }
        EXPECT_EQ(texts, expected) << tag;
    }
}

TEST(Format, ADebtKeepsItsSign) {
    EXPECT_EQ(format_currency(locale("en"), -5, "eur", 2).value(), "-€5.00");
    // Money keeps the minus even when the amount rounds to zero, unlike format_number. Negative
    // zero, in the next line, is not below zero and gets no sign.
    EXPECT_EQ(format_currency(locale("en"), -0.001, std::nullopt, 2).value(), "-$0.00");
    EXPECT_EQ(format_currency(locale("en"), -0.0, std::nullopt, 2).value(), "$0.00");
}

TEST(Format, UnusualDatesAndTimes) {
    Locale custom = locale("en");
    custom.date_pattern = "yyyy.MM.dd";
    // The sign counts towards the four places of the year, giving -005.
    EXPECT_EQ(format_date(custom, {-5, 3, 4}, "short").value(), "-005.03.04");
    // Date checks the day only against a general range, so February 31 is accepted; its weekday is
    // that of March 3, three days after February 28.
    EXPECT_EQ(format_date(custom, {2026, 2, 31}, "full").value(), "Tuesday, February 31, 2026");
    // Days counted from 1970 are negative here, and the % operator then gives a negative
    // remainder, which must not end up as a weekday index.
    EXPECT_EQ(format_date(custom, {1969, 7, 20}, "full").value(), "Sunday, July 20, 1969");
    EXPECT_EQ(format_time(custom, {12, 30}, false), "12:30 PM");
}

TEST(Format, NamesWhatItCannotFormat) {
    const Locale english = locale("en");
    EXPECT_EQ(format_number(english, -kInfinity, 0, true).error(), "cannot format non-finite -inf");
    // The input is finite, but multiplying it by 100 overflows, so the result has to be checked as
    // well.
    EXPECT_EQ(format_percent(english, 1e308, 0).error(), "cannot format non-finite inf");
    EXPECT_EQ(format_currency(english, kNaN, "USD", 0).error(), "cannot format non-finite NaN");
    // The code is put in upper case before the lookup, so the message shows YEN; style names, by
    // contrast, must match in case.
    EXPECT_EQ(format_currency(english, 1, "yen", 0).error(),
              R"(unknown currency "YEN" (table: EGP, EUR, GBP, SAR, USD))");
    EXPECT_EQ(format_date(english, {2026, 1, 1}, "Short").error(), R"(unknown date style "Short")");
    EXPECT_EQ(test::misuse_message([] { return Date(2026, 13, 1); }), "month out of range");
    EXPECT_EQ(test::misuse_message([] { return Date(2026, 1, 0); }), "day out of range");
}

}  // namespace
}  // namespace kestro::i18n
