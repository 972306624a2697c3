#include "kestro/base/text.hpp"

#include <random>

#include <gtest/gtest.h>

#include "kestro/base/text_filters.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/testing/python.hpp"

namespace kestro {
namespace {

using Views = std::vector<std::string_view>;
using namespace std::string_view_literals;

TEST(Utf8, ReplacesBadSequencesAsPythonDoes) {
    const std::string_view alphabet = "a\x80\x8F\x90\x9F\xA0\xBF\xC0\xC2\xE0\xE2\xED\xF0\xF4\xF5";
    std::mt19937 random(3);
    std::string bytes;
    for (int i = 0; i < 20'000; ++i) {
        bytes += alphabet[random() % alphabet.size()];
    }
    const std::string decoded = decode_utf8_lossy(bytes);
    EXPECT_EQ(decoded,
              test::run_python("import sys; print(sys.stdin.buffer.read().decode(errors='replace'), end='')", bytes));
    EXPECT_FALSE(is_valid_utf8(bytes));
    EXPECT_TRUE(is_valid_utf8(decoded));
}

TEST(Utf8, PositionsCountCharacters) {
    EXPECT_EQ(count_chars("aé€😀"), 4U);
    EXPECT_EQ(take_chars("aé€😀", 3), "aé€");
    EXPECT_EQ(skip_chars("aé€😀", 3), "😀");
    EXPECT_EQ(skip_chars("aé", 9), "");
}

TEST(Text, WhiteSpaceAndCaseAreUnicode) {
    EXPECT_EQ(trim("\u3000 à b\u00A0\n"), "à b");
    EXPECT_EQ(trim(" \t"), "");
    EXPECT_EQ(words(" a\u2003bé  c"), (Views{"a", "bé", "c"}));
    EXPECT_EQ(to_upper("straße"), "STRASSE");
    EXPECT_EQ(to_lower("ΟΔΟΣ É"), "οδος é");
}

TEST(Text, LinesAndFields) {
    EXPECT_EQ(lines("a\r\n\nb\r"), (Views{"a", "", "b\r"}));
    EXPECT_EQ(lines("a\n"), (Views{"a"}));
    EXPECT_EQ(split(",a,", ','), (Views{"", "a", ""}));
    EXPECT_EQ(join(Views{"", "a", ""}, ", "), ", a, ");
    EXPECT_EQ(replace_all("aaa", "aa", "a"), "aa");
}

TEST(Text, QuoteShowsWhatWouldNotShow) {
    EXPECT_EQ(quote("a\"\\\t\r\n\0\x1B' ée\u0301\u200B"sv), R"("a\"\\\t\r\n\0\u{1b}' ée\u{301}\u{200b}")");
    const std::string wide(63, 'x');
    EXPECT_EQ(quote_excerpt(wide + "\n"), '"' + wide + "\\n\"");
    EXPECT_EQ(quote_excerpt(wide + "éé"), '"' + wide + "é\"... (67 bytes)");
    std::string quotes;
    for (int i = 0; i < 64; ++i) {
        quotes += "\\\"";
    }
    EXPECT_EQ(quote_excerpt(std::string(1 << 20, '"')), '"' + quotes + "\"... (1048576 bytes)");
}

TEST(Text, BooleanWords) {
    EXPECT_EQ(parse_bool_word("YES"), true);
    EXPECT_EQ(parse_bool_word("off"), false);
    EXPECT_EQ(parse_bool_word(" 1"), std::nullopt);
}

TEST(TextFilters, KeepWhatTheyName) {
    EXPECT_EQ(leading_digits("12-3"), "12");
    EXPECT_EQ(leading_integer_text("12-3.5"), "12-3");
    EXPECT_EQ(leading_decimal_text("-1.5e3"), "-1.5");
    EXPECT_EQ(digits_to_string(std::vector<std::uint8_t>{1, 0, 10, 185}), "10:é");
    EXPECT_EQ(ascii_or_tilde("a€b"), "a~b");
    EXPECT_EQ(strip_number_punctuation("$1,200.5%"), "1200.5");
}

}  // namespace
}  // namespace kestro
