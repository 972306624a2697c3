/*
 * Tests the basic number, text, date, sorting and hashing helpers. Fixed cases pin down the edges:
 * NaN, infinities, overflow, signs and malformed text. Where the input space is too large for
 * that, seeded random data is compared with a trusted reference, such as Python, std::map or a
 * standard sort. The seeds are constants, so a failure can be repeated.
 */
#include "kestro/base/numbers.hpp"

#include <bit>
#include <climits>
#include <map>
#include <numeric>
#include <random>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "kestro/base/dates.hpp"
#include "kestro/base/deadline.hpp"
#include "kestro/base/fast_hash.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/sort.hpp"
#include "kestro/testing/python.hpp"

namespace kestro {
namespace {

TEST(Numbers, ConversionsSaturate) {
    EXPECT_EQ(saturate_cast<int>(kNaN), 0);
    EXPECT_EQ(saturate_cast<int>(-2.9), -2);
    // This float is 2 to the 31st, one more than INT_MAX. A float cannot hold INT_MAX itself, so a
    // range check that converts the limit to float would go wrong here.
    EXPECT_EQ(saturate_cast<int>(2147483648.0F), INT_MAX);
    EXPECT_EQ(saturate_cast<int>(-kInfinity), INT_MIN);
    EXPECT_EQ(saturate_cast<std::uint64_t>(-0.5), 0U);
    EXPECT_EQ(saturate_cast<std::int64_t>(0x1p63), INT64_MAX);
    EXPECT_EQ(saturate_cast<std::size_t>(-1), 0U);
    EXPECT_EQ(saturate_cast<int>(SIZE_MAX), INT_MAX);
    // Halves round away from zero; rounding to even would give -2.
    EXPECT_EQ(round_to<int>(-2.5), -3);
}

TEST(Numbers, IntegerArithmeticNeverWraps) {
    EXPECT_EQ(saturating_add(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(saturating_add(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(saturating_sub(0, INT_MIN), INT_MAX);
    EXPECT_EQ(saturating_sub(1U, 2U), 0U);
    // The true product is one more than INT_MAX.
    EXPECT_EQ(saturating_mul(INT_MIN, -1), INT_MAX);
    EXPECT_EQ(saturating_mul(INT_MAX, -2), INT_MIN);
    EXPECT_EQ(checked_mul(65536, 32768), std::nullopt);
    // Division rounds down and not towards zero, and the remainder matches it: -7 is -4 times 2,
    // plus 1.
    EXPECT_EQ(floor_div(-7, 2), -4);
    EXPECT_EQ(floor_mod(-7, 2), 1);
}

TEST(Numbers, NaNIsSkippedByMinAndMaxAndPassedByClamp) {
    EXPECT_EQ(min_skip_nan(kNaN, 1.0), 1.0);
    EXPECT_EQ(min_skip_nan(1.0, kNaN), 1.0);
    EXPECT_EQ(max_skip_nan(kNaN, -1.0), -1.0);
    EXPECT_TRUE(std::isnan(clamp_to(kNaN, 0.0, 1.0)));
    // A limit that is NaN has no effect, while the other one still applies.
    EXPECT_EQ(clamp_to(5.0, kNaN, 1.0), 1.0);
    // When the limits are crossed, the upper one wins.
    EXPECT_EQ(clamp_to(0, 9, 3), 3);
}

TEST(Sort, IsStableAndSurvivesAnInconsistentOrder) {
    std::mt19937 random(1);
    std::vector<std::pair<unsigned, int>> items;
    for (int i = 0; i < 1001; ++i) {
        items.emplace_back(random() % 10, i);
    }
    auto expected = items;
    // The second member is the original position, so sorting whole pairs gives exactly the order
    // that a stable sort by the first member must produce.
    std::ranges::sort(expected);

    safe_stable_sort(items, [](const auto& a, const auto& b) { return a.first < b.first; });
    EXPECT_EQ(items, expected);

    // This comparison contradicts itself from call to call, which std::sort does not allow. The
    // resulting order is open, so the check is only that no item was lost or repeated.
    safe_stable_sort(items, [&](const auto&, const auto&) { return random() % 2 == 0; });
    std::ranges::sort(items);
    EXPECT_EQ(items, expected);
}

TEST(NumberText, FormatsBoundaryValues) {
    const struct {
        double value;
        std::string_view shortest, debug, fixed;
    } cases[] = {
        {100.0, "100", "100.0", "100.00"},
        {-0.0, "-0", "-0.0", "-0.00"},
        {0.125, "0.125", "0.125", "0.12"},
        {1.5e-7, "0.00000015", "1.5e-7", "0.00"},
        {-999999999.999, "-999999999.999", "-999999999.999", "-1000000000.00"},
        {1e23, "100000000000000000000000", "1e23", "99999999999999991611392.00"},
        {-kNaN, "NaN", "NaN", "NaN"},
        {-kInfinity, "-inf", "-inf", "-inf"},
    };
    for (const auto& [value, shortest, debug, fixed] : cases) {
        EXPECT_EQ(format_shortest(value), shortest);
        EXPECT_EQ(format_debug(value), debug);
        EXPECT_EQ(format_fixed(value, 2), fixed);
    }
    // The float must be formatted as a float: widened to double first, it would show the extra
    // digits of 0.10000000149.
    EXPECT_EQ(format_shortest(0.1F), "0.1");
    EXPECT_EQ(group_digits("-123456.78901"), "-123,456.78901");
    EXPECT_EQ(group_digits("1234567", " "), "1 234 567");
}

TEST(NumberText, ParsesOnlyWholeWellFormedNumbers) {
    const std::pair<std::string_view, double> numbers[] = {
        {"+1", 1},
        {"1.", 1},
        {".5", 0.5},
        {"1e999", kInfinity},
        {"-1e999", -kInfinity},
        {"1e-999", 0},
        {"0.001e99999999999999999999", kInfinity},
        {"100e-99999999999999999999", 0},
        {"-Infinity", -kInfinity},
    };
    // Exponents too long for any integer type still have to end at infinity or zero and not be
    // rejected.
    for (const auto& [text, value] : numbers) {
        EXPECT_EQ(parse_f64(text), value) << text;
    }
    EXPECT_TRUE(std::isnan(parse_f64("nAn").value()));
    for (const char* text : {"", " 1", "1 ", ".", "+", "+-1", "--1", "-+1", "1e", "0x10", "nan(1)", "1,0", "infinit"}) {
        EXPECT_EQ(parse_f64(text), std::nullopt) << text;
    }
    EXPECT_EQ(parse_int<int>("+007"), 7);
    EXPECT_EQ(parse_int<int>("-2147483648"), INT_MIN);
    for (const char* text : {"", "+", "+-1", "2147483648", "1.0", " 1"}) {
        EXPECT_EQ(parse_int<int>(text), std::nullopt) << text;
    }
    // An unsigned number takes no minus sign, even when the value would be zero.
    EXPECT_EQ(parse_int<unsigned>("-0"), std::nullopt);
}

TEST(NumberText, AgreesWithPythonOnRandomValues) {
    std::mt19937_64 random(2);
    std::string rows;
    for (int i = 0; i < 3000; ++i) {
        // The divisor is the bit pattern of infinity, so every remainder is a finite double that
        // is not negative.
        const std::uint64_t bits = random() % 0x7FF0000000000000;
        // Also whole numbers, of every size and sign, up to and past those that a double holds exactly.
        const double whole = std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(random() % 64) - 52);
        // One value in ten is subnormal, because the shift by 12 leaves the exponent bits zero.
        // Another one in ten is a whole number of alternating sign, and the rest use the random
        // bits directly.
        const double value = i % 10 == 0   ? std::bit_cast<double>(bits >> 12)
                             : i % 10 == 1 ? (i % 20 == 1 ? -1.0 : 1.0) * std::trunc(whole)
                                           : std::bit_cast<double>(bits);
        // The exponents run from -345 to 334, so some texts fall below the smallest double and
        // some exceed the largest.
        const auto text = fmt::format("{}.{}e{}", random() % 1000, random(), static_cast<int>(random() % 680) - 345);
        // Doubles travel as integer bit patterns, so the comparison does not depend on the
        // formatting under test.
        rows += fmt::format("{} {} {} {} {}\n", std::bit_cast<std::uint64_t>(value), format_shortest(value),
                            format_fixed(value, 3), text, std::bit_cast<std::uint64_t>(parse_f64(text).value()));
    }
    // The script prints only the rows that disagree, so empty output means success.
    EXPECT_EQ(test::run_python(R"(
import struct, sys
from decimal import Decimal
real = lambda bits: struct.unpack("d", struct.pack("Q", int(bits)))[0]
for row in sys.stdin:
    bits, shortest, fixed, text, parsed = row.split()
    x = real(bits)
    if shortest != f"{Decimal(repr(x)).normalize():f}" or fixed != f"{x:.3f}" or float(text) != real(parsed):
        print(row)
)",
                               rows),
              "");
}

TEST(Dates, ConvertBothWays) {
    // One second before the epoch belongs to the previous day, so the division into days has to
    // round down.
    EXPECT_EQ(format_unix_seconds(-1), "1969-12-31 23:59:59");
    EXPECT_EQ(format_unix_seconds(951'782'400), "2000-02-29 00:00:00");
    EXPECT_EQ(format_unix_seconds(days_from_civil(-1, 1, 1) * kSecondsPerDay), "-001-01-01 00:00:00");
    EXPECT_EQ(format_utc_timestamp(1'767'225'600), "2026-01-01T00:00:00Z");
    // Covers about 410 years on either side of 1970, more than a full 400-year leap cycle.
    for (std::int64_t day = -150'000; day < 150'000; day += 13) {
        const CivilTime time = civil_from_unix_seconds(day * kSecondsPerDay);
        ASSERT_TRUE(is_valid_date(time.year, time.month, time.day)) << day;
        ASSERT_EQ(days_from_civil(time.year, time.month, time.day), day);
    }
    // 1900 is divisible by 100 but not by 400, so it is no leap year.
    EXPECT_FALSE(is_valid_date(1900, 2, 29));
    EXPECT_FALSE(is_valid_date(2024, 4, 31));
}

TEST(Deadline, Saturates) {
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(deadline_after(1.5, start) - start, std::chrono::milliseconds(1500));
    // Too many seconds for the clock give its latest time and must not wrap into the past.
    EXPECT_EQ(deadline_after(1e300, start), Clock::time_point::max());
    EXPECT_EQ(deadline_after(kNaN, start), start);
}

/// Texts over a few bytes, high ones among them, so that many share a prefix, repeat or are a prefix of another.
std::string random_text(std::mt19937& random) {
    // The last two bytes are negative where char is signed, so comparing plain chars would wrongly
    // put them before the letters.
    static constexpr std::string_view kBytes = "ab\x7f\x80\xff";
    std::string text(random() % 3 == 0 ? "shared prefix " : "");
    for (std::size_t length = random() % 6; length > 0; --length) {
        text += kBytes[random() % kBytes.size()];
    }
    return text;
}

TEST(FlatIndex, AgreesWithAMap) {
    std::mt19937 random(7);
    // Starting from 0 makes the index grow as it fills, while 3000 announces the number of
    // insertions in advance.
    for (const std::size_t expected : {std::size_t{0}, std::size_t{3000}}) {
        FlatIndex<std::string, int> index(expected);
        std::map<std::string, int, std::less<>> reference;
        for (int i = 0; i < 3000; ++i) {
            std::string key = random_text(random);
            // A repeated key must be refused and keep its first value, which the lookups below
            // confirm.
            ASSERT_EQ(index.try_emplace(key, i), reference.try_emplace(key, i).second) << key;
        }
        EXPECT_EQ(index.size(), reference.size());
        for (int i = 0; i < 3000; ++i) {
            // Draws new keys and does not reuse the inserted ones, so absent keys are looked up as
            // well.
            const std::string key = random_text(random);
            const auto found = reference.find(key);
            const int* value = index.find(std::string_view(key));
            ASSERT_EQ(value != nullptr, found != reference.end()) << key;
            if (value) {
                EXPECT_EQ(*value, found->second);
            }
        }
    }
}

TEST(Sort, OrdersTextsByBytesAndFillsMapsAsInsertingWould) {
    std::mt19937 random(8);
    for (const std::size_t count : {0U, 1U, 20U, 5000U}) {
        std::vector<std::string> texts;
        std::vector<std::pair<std::string, std::size_t>> entries;
        std::map<std::string, std::size_t> reference;
        for (std::size_t i = 0; i < count; ++i) {
            texts.push_back(random_text(random));
            entries.emplace_back(texts.back(), i);
            // For a repeated text the last entry wins, and map_of_entries has to do the same.
            reference.insert_or_assign(texts.back(), i);
        }
        std::vector<std::size_t> expected(count);
        std::iota(expected.begin(), expected.end(), std::size_t{0});
        // Equal texts keep their index order, and std::string compares bytes as unsigned.
        std::ranges::stable_sort(expected, {}, [&](std::size_t i) -> const std::string& { return texts[i]; });
        EXPECT_EQ(stable_text_order(std::vector<std::string_view>(texts.begin(), texts.end())), expected);
        using Map = std::map<std::string, std::size_t>;
        EXPECT_EQ(map_of_entries<Map>(std::move(entries)), reference);
    }
}

TEST(FastHash, GivesTheKnownValues) {
    // These constants fix the hash function itself, so any change to its results fails here.
    EXPECT_EQ(FastHash{}(std::string()), 0x2B44F56FFAE88A6BU);
    EXPECT_EQ(FastHash{}("abc"), 0x32061E1B06958893U);
    EXPECT_EQ(FastHash{}(std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>{1, 2, 3}), 0xFDCB2688E0760126U);
    // Integers of the same width and bits hash alike, whatever their sign.
    EXPECT_EQ(FastHash{}(-1), FastHash{}(0xFFFFFFFFU));
}

}  // namespace
}  // namespace kestro
