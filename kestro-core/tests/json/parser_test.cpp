/*
 * Exercises the JSON parser through a tiny dialect whose scalar tokens are single digits. The
 * dialect supplies the token reader, the depth limit and most of the messages, so the expected
 * text shows whether the reader or the parser met the fault. Whole texts are checked for their
 * value or first fault, and single values for the offset they leave behind.
 */
#include "kestro/json/parser.hpp"

#include <gtest/gtest.h>

#include "kestro/base/ascii.hpp"

namespace kestro {
namespace {

// Requires offset to lie inside text, so the parser itself has to notice the end of "[1,". The
// offset moves past the digit on success and stays put on failure.
Result<Json> read_digit(std::string_view text, std::size_t& offset) {
    if (!is_ascii_digit(text[offset])) {
        return failure("token at " + std::to_string(offset));
    }
    return Json(text[offset++] - '0');
}

constexpr JsonDialect kDigits{
    .max_depth = 2,
    .read_token = read_digit,
    .messages = {"string", "escape", "letter", "short", "hex", "element", "key", "colon", "member", "rest at {}"},
};

TEST(JsonParser, ReadsContainersAcrossUnicodeWhiteSpaceAndKeepsTheLaterMember) {
    const Json expected = Json::object({{"a", Json::Arr{1, "x", Json::Obj{}}}, {"b", Json::Arr{}}});
    EXPECT_EQ(parse_json("\u3000{\"a\":0,\"b\" :[ ],\u00a0\"a\":[1\u2028,\"x\",{ }]}\n", kDigits), expected);
}

TEST(JsonParser, ReportsTheFirstFaultInTheDialectsWords) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {" ", "unexpected end of JSON"},
        {"[1,", "unexpected end of JSON"},
        {"[[[1]]]", "JSON nesting too deep"},
        {"[[{", "JSON nesting too deep"},
        {"[1,]", "token at 3"},
        {"{x:1}", "token at 1"},
        {"[1 2]", "element"},
        {"{1:2}", "key"},
        {R"({"a" 1})", "colon"},
        {R"({"a":1)", "member"},
        {R"("abc)", "string"},
        {R"("\)", "escape"},
        {R"("\q")", "letter"},
        {R"("\u12)", "short"},
        {R"("\u12")", "hex"},
        {"\"\u00e9\" 2", "rest at 4"},
    };
    for (const auto& [text, message] : cases) {
        const auto value = parse_json(text, kDigits);
        EXPECT_EQ(value ? "accepted" : value.error(), message) << text;
    }
}

TEST(JsonParser, ReadsOneValueFromAnOffsetAndADepth) {
    // The space at 2 is skipped and [7] fills 3 to 5, so reading ends at 6 and ignores the 8.
    std::size_t offset = 2;
    EXPECT_EQ(parse_json_value("xx [7] 8", offset, kDigits, 1), Json(Json::Arr{7}));
    EXPECT_EQ(offset, 6U);
    // With a limit of 2, an array opened at depth 1 still fits, but at depth 2 it would be a third
    // level.
    offset = 2;
    EXPECT_FALSE(parse_json_value("xx [7] 8", offset, kDigits, 2));
}

}  // namespace
}  // namespace kestro
