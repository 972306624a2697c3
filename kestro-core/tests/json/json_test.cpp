#include <gtest/gtest.h>

#include "kestro/json/strings.hpp"
#include "kestro/json/value.hpp"
#include "kestro/testing/python.hpp"

namespace kestro {
namespace {

using enum JsonEscapes;
using enum JsonStringError;

std::expected<std::string, JsonStringError> scan(std::string_view literal, JsonEscapes escapes) {
    std::size_t offset = 0;
    return scan_json_string(literal, offset, escapes);
}

TEST(JsonStrings, EveryReaderAndPythonReadWhatWeWrite) {
    std::string text = "é😀";
    for (int c = 0; c < 128; ++c) {
        text += static_cast<char>(c);
    }
    for (const ShortEscapes form : {ShortEscapes::TabAndLineEnds, ShortEscapes::LineFeedOnly}) {
        const std::string literal = json_quote(text, form);
        EXPECT_EQ(test::run_python("import json, sys; print(json.load(sys.stdin), end='')", literal), text);
        for (const JsonEscapes escapes : {Standard, Plain, Forgiving}) {
            EXPECT_EQ(scan(literal, escapes), text);
        }
    }
    EXPECT_EQ(json_escape("\t\b/"), R"(\t\u0008/)");
    EXPECT_EQ(json_escape("\t\n", ShortEscapes::LineFeedOnly), R"(\u0009\n)");
}

TEST(JsonStrings, TheFormatsDifferInTheirEscapes) {
    const struct {
        std::string_view literal;
        JsonEscapes escapes;
        std::expected<std::string, JsonStringError> expected;
    } cases[] = {
        {R"("\ud83d\uDE00\b")", Standard, "😀\b"},
        {R"("\ud83d\uDE00\b")", Plain, "\uFFFD\uFFFDb"},
        {R"("\ud83d\uDE00\b")", Forgiving, "😀b"},
        {R"("\ud800\u0041")", Standard, "\uFFFDA"},
        {R"("\q")", Standard, std::unexpected(InvalidEscape)},
        {R"("\u12")", Plain, std::unexpected(BadUnicode)},
        {R"("\u12")", Forgiving, "u12"},
        {R"("\u12)", Standard, std::unexpected(ShortUnicode)},
        {R"("a\)", Forgiving, std::unexpected(UnterminatedEscape)},
        {R"("a\")", Forgiving, std::unexpected(UnterminatedString)},
    };
    for (const auto& [literal, escapes, expected] : cases) {
        EXPECT_EQ(scan(literal, escapes), expected) << literal;
    }
}

TEST(JsonValue, LooksUpMembersAndCanBecomeItsOwnChild) {
    Json value = Json::object({{"a", 1}, {"list", Json::Arr{"x", true}}, {"a", 2.5}});
    EXPECT_EQ(value["a"].as_number(), 2.5);
    EXPECT_EQ(value["a"].as_text(), nullptr);
    EXPECT_TRUE(value["missing"]["deeper"].is_null());
    value = value["list"];
    EXPECT_EQ(value, Json(Json::Arr{"x", true}));
}

}  // namespace
}  // namespace kestro
