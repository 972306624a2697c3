#include "kestro/gui/validation/rules.hpp"

#include <random>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/validation/pattern.hpp"
#include "kestro/testing/misuse_message.hpp"

namespace kestro::validation {
namespace {

using test::misuse_message;

bool matches(std::string_view pattern, std::string_view text) {
    return compile_pattern(pattern).value().is_match(text);
}

TEST(Pattern, MatchesWholeTexts) {
    const struct {
        std::string_view pattern;
        std::vector<std::string_view> accepted;
        std::vector<std::string_view> refused;
    } cases[] = {
        {"^$", {""}, {"a"}},
        {"a^bc$", {"abc"}, {"abcd", "ABC"}},
        {"[a-z][a-z0-9_]{2,15}", {"ab1", "abcdefghijklmnop"}, {"ab", "Abc", "abcdefghijklmnopq"}},
        {R"([^@\s]+@[^@\s]+\.[^@\s]+)", {"a@b.c.d"}, {"a@b", "a @b.c", "a@@b.c"}},
        {"a*ab?", {"a", "aaab"}, {"", "abb"}},
        {"a{0}b{ +2 , 3,9}c{1,}", {"bbc", "bbbccc"}, {"abbc", "bc", "bbbbc", "bb"}},
        {"a{5,2}", {}, {"aa", "aaaaa"}},
        {"a{18446744073709551615}", {}, {"", "a"}},
        {R"([a-][\]\d\w])", {"a]", "-7", "aé"}, {"b7", "a-"}},
        {"[]?[z-a]?[^]", {"é"}, {"", "za"}},
        {R"(\d\w\s.\n)", {"1٣\u00A0\nn"}, {"٣1 xn", "1- xn", "11xxn"}},
        {"*a**", {"*aa*"}, {"aa"}},
    };
    for (const auto& [pattern, accepted, refused] : cases) {
        for (const std::string_view text : accepted) {
            EXPECT_TRUE(matches(pattern, text)) << pattern << " on " << text;
        }
        for (const std::string_view text : refused) {
            EXPECT_FALSE(matches(pattern, text)) << pattern << " on " << text;
        }
    }
}

TEST(Pattern, NamesWhatIsMalformed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a\\", "trailing backslash"},
        {"[a-", "unterminated character class"},
        {"[a\\", "unterminated character class"},
        {"a{2", "unterminated quantifier"},
        {"a{}", "bad quantifier"},
        {"a{,3}", "bad quantifier"},
        {"a{2, }", "bad quantifier"},
        {"a{-1}", "bad quantifier"},
        {"a{1,18446744073709551616}", "bad quantifier"},
    };
    for (const auto& [pattern, error] : cases) {
        const Result<Pattern> compiled = compile_pattern(pattern);
        EXPECT_EQ(compiled ? "compiled" : compiled.error(), error) << pattern;
    }
}

/// For literals only.
bool backtrack(const Pattern& pattern, std::size_t index, std::string_view text) {
    if (index == pattern.items.size()) {
        return text.empty();
    }
    const PatternItem& item = pattern.items[index];
    const std::size_t run = text.find_first_not_of(static_cast<char>(std::get<Literal>(item.atom).character));
    for (std::size_t count = item.min; count <= std::min({run, text.size(), item.max.value_or(run)}); ++count) {
        if (backtrack(pattern, index + 1, text.substr(count))) {
            return true;
        }
    }
    return false;
}

TEST(Pattern, AgreesWithBacktracking) {
    const char* const quantifiers[] = {"", "*", "+", "?", "{2}", "{0,2}", "{2,3}", "{2,}"};
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string source;
        std::string text;
        for (auto items = random() % 5; items > 0; --items) {
            source += "ab"[random() % 2];
            source += quantifiers[random() % std::size(quantifiers)];
        }
        for (auto runs = random() % 4; runs > 0; --runs) {
            const char letter = "ab"[random() % 2];
            text.append(random() % 4, letter);
        }
        const Pattern pattern = compile_pattern(source).value();
        ASSERT_EQ(pattern.is_match(text), backtrack(pattern, 0, text)) << source << " on " << text;
    }
}

TEST(Pattern, NeitherExplodesNorRecurses) {
    std::string stars;
    for (int i = 0; i < 60; ++i) {
        stars += "a*";
    }
    EXPECT_FALSE(matches(stars + "b", std::string(500, 'a')));
    EXPECT_FALSE(matches(std::string(20'000, 'a'), "aa"));
}

TEST(Rules, JudgeValues) {
    const Rule age = range_rule(13, 120, true);
    const Rule city = one_of_rule({"New York"}, "pick", false);
    const struct {
        Rule rule;
        std::string_view value;
        Verdict verdict;
    } cases[] = {
        {default_required_rule(), " \u3000", "is required"},
        {default_required_rule(), "x", {}},
        {age, " ", {}},
        {age, " 13 ", {}},
        {age, "1.2e2", {}},
        {age, "12", "must be between 13 and 120"},
        {age, "12.5", "must be a whole number"},
        {age, "abc", "must be a number"},
        {age, "inf", "must be a number"},
        {range_rule(0.5, {}), "0.25", "must be at least 0.5"},
        {range_rule({}, -0.0), "1", "must be at most 0"},
        // Past the 64-bit integers a bound reads as its shortest digits, never as its binary expansion.
        {range_rule(0x1p64, {}), "1", "must be at least 18446744073709552000"},
        {range_rule(-1e30, 1e30), "2e30",
         "must be between -1000000000000000000000000000000 and "
         "1000000000000000000000000000000"},
        {range_rule(0x1p62, {}), "1", "must be at least 4611686018427387904"},
        {range_rule({}, 1e-7), "1", "must be at most 0.0000001"},
        {length_rule(8, {}), "  abcdefg", {}},
        {length_rule(8, {}), "   ", {}},
        {length_rule(8, {}), "éééééé", "must be at least 8 characters"},
        {length_rule({}, 2), "abc", "must be at most 2 characters"},
        {length_rule(1, 2), "abc", "must be 1-2 characters"},
        {pattern_rule("a+", "only a"), " a", "only a"},
        {city, "new york", {}},
        {city, "New York ", "pick"},
        {one_of_rule({"red", "blue"}, {}, true), "Red", "must be one of: red, blue"},
    };
    for (const auto& [rule, value, verdict] : cases) {
        EXPECT_EQ(rule.check(value), verdict) << rule.kind() << " on " << value;
    }
}

TEST(Rules, AsynchronousOnesPassAndCanBeLeftOut) {
    const Rule later = async_rule([](const std::string&, const Completion& done) { done("no"); }, "failed");
    EXPECT_EQ(later.check("x"), std::nullopt);
    const std::vector<Rule> kept = sync_rules({default_required_rule(), later, length_rule(1, 2)});
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[1].kind(), "length");
}

TEST(Rules, RefuseWrongParameters) {
    EXPECT_EQ(misuse_message([] { return range_rule({}, {}); }), "range_rule needs minimum and/or maximum");
    EXPECT_EQ(misuse_message([] { return range_rule(kNaN, 1); }), "range_rule minimum > maximum");
    EXPECT_EQ(misuse_message([] { return length_rule({}, {}); }), "length_rule needs minimum and/or maximum");
    EXPECT_EQ(misuse_message([] { return pattern_rule("a{x}", ""); }), "bad pattern: \"bad quantifier\"");
}

}  // namespace
}  // namespace kestro::validation
