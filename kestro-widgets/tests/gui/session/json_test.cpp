/*
 * Covers the session's own JSON reader and its writers. Text goes through parse_session_json and
 * mostly back out through to_compact_text, so one comparison checks both value and form. Other
 * tests bound the nesting, read a value from the middle of a text, and compare the output with
 * Python's json module byte for byte.
 */
#include "kestro/gui/session/json.hpp"

#include <gtest/gtest.h>

#include "kestro/testing/python.hpp"

namespace kestro::session {
namespace {

/// The compact form of what was read, or the error.
std::string reread(std::string_view text) {
    const auto value = parse_session_json(text);
    return value ? to_compact_text(*value) : value.error();
}

TEST(SessionJson, ReadsLenientlyAndNamesEachFault) {
    // Numbers may have a plus sign, leading zeros or a bare point, and overflow to infinity. Of
    // duplicate keys the last one wins, and a lone surrogate becomes U+FFFD. Positions count
    // characters: in the text with é the stray 2 is at 4, though it is the sixth byte. A number is
    // taken as one run of characters, so 1-2 fails at 0 and not at its minus sign.
    const struct {
        std::string_view text;
        std::string_view result;
    } cases[] = {
        {"[+1, 1e2, .5, 5., 007, -0, 1e400, 1e-400]", "[1,100,0.5,5,7,0,inf,0]"},
        {"[999999999999999.0, 1e15, 1e-7, -2.5]", "[999999999999999,1000000000000000,0.0000001,-2.5]"},
        {"\u3000[\u00a0null,\u2028true, false]\n", "[null,true,false]"},
        {R"({"a":1,"Z":{},"a":2})", R"({"Z":{},"a":2})"},
        {R"("\ud83d\ude00 \ud800 \/\b\f")", "\"\U0001F600 \uFFFD /\\u0008\\u000c\""},
        {"\"raw\t\n\"", R"("raw\t\n")"},
        {" ", "unexpected end of JSON"},
        {"\"é\" 2", "trailing characters at 4"},
        {"nullx", "trailing characters at 4"},
        {"[\"é\",]", "invalid JSON value at 5"},
        {"{x:1}", "invalid JSON value at 1"},
        {"1-2", "invalid JSON value at 0"},
        {"+-1", "invalid JSON value at 0"},
        {"1e", "invalid JSON value at 0"},
        {".", "invalid JSON value at 0"},
        {"inf", "invalid JSON value at 0"},
        {"tru", "invalid literal, expected true"},
        {"nan", "invalid literal, expected null"},
        {"[1 2]", "expected ',' or ']' in array"},
        {R"({"a" 1})", "expected ':' in object"},
        {"{1:2}", "object key must be a string"},
        {R"({"a":1)", "expected ',' or '}' in object"},
        {R"("abc)", "unterminated string"},
        {R"("a\)", "unterminated escape"},
        {R"("\q")", "invalid escape"},
        {R"("\u12")", "bad \\u escape"},
        {R"("\ud83d\u12)", "short \\u escape"},
    };
    for (const auto& [text, result] : cases) {
        EXPECT_EQ(reread(text), result) << text;
    }
}

TEST(SessionJson, NestsAHundredDeep) {
    const auto nested = [](std::size_t depth, const std::string& core) {
        return std::string(depth, '[') + core + std::string(depth, ']');
    };
    EXPECT_TRUE(parse_session_json(nested(100, "1")));
    // Depth is judged where a value is read. The innermost of 101 arrays is empty, so nothing is
    // read at the refused level, whereas a 1 there fails.
    EXPECT_TRUE(parse_session_json(nested(101, "")));
    EXPECT_EQ(reread(nested(101, "1")), "JSON nesting too deep");
    // The reader must give up at the limit instead of recursing on through the input, which could
    // exhaust the stack.
    EXPECT_EQ(reread(nested(100'000, "")), "JSON nesting too deep");
}

TEST(SessionJson, ReadsOneValueOutOfALongerText) {
    std::size_t offset = 2;
    EXPECT_EQ(parse_session_value("x [1] trap", offset).value(), Json(Json::Arr{1}));
    // The offset moves just past the closing bracket, ready for the next read.
    EXPECT_EQ(offset, 5u);
    EXPECT_FALSE(parse_session_value("x [1] trap", offset));
    // The blank is skipped and "tr" agrees with true; the offset stops at the a, the first
    // character that differs.
    EXPECT_EQ(offset, 8u);
}

TEST(SessionJson, AgreesWithPythonInBothDirections) {
    // The raw string passes the escapes on untouched, so Python interprets them.
    const std::string sample = R"(
import json, sys
value = {"b": [1, "x", [], {}, [[-0.1, None]]], "a": True, "\u00e9\U0001F600": {"q\"\\\n\x01\x7f": 123456.789}}
)";
    // By default json.dumps escapes non-ASCII characters, so this direction also tests surrogate
    // pairs.
    const auto value = parse_session_json(test::run_python(sample + "print(json.dumps(value))"));
    ASSERT_TRUE(value);
    const std::string write = "sys.stdout.buffer.write(json.dumps(value, sort_keys=True, ensure_ascii=False, ";
    // The pretty form indents by one space and sorts its keys, and leaves non-ASCII characters
    // unescaped.
    EXPECT_EQ(to_pretty_text(*value), test::run_python(sample + write + "indent=1).encode())"));
    EXPECT_EQ(to_compact_text(*value), test::run_python(sample + write + "separators=(',', ':')).encode())"));
}

TEST(SessionJson, ShowsValuesInMessages) {
    const Json value = parse_session_json(R"({"a\n": [null, true, 3, 1e16, "\""], "b": {}})").value();
    EXPECT_EQ(debug_form(&value),
              R"(Some(Obj({"a\n": Arr([Null, Bool(true), Num(3.0), Num(1e16), Str("\"")]), "b": Obj({})})))");
    // A null pointer stands for a member that is absent, unlike a JSON null, which shows as Null.
    EXPECT_EQ(debug_form(nullptr), "None");
}

}  // namespace
}  // namespace kestro::session
