// A small pattern language: atoms with repeat counts, no groups and no alternatives. A match is of the whole text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "kestro/base/result.hpp"

namespace kestro::validation {

struct CharClass {
    std::u32string members;
    std::vector<std::pair<char32_t, char32_t>> ranges;  ///< inclusive
    bool negated = false;
    bool digit = false;
    bool word = false;
    bool space = false;
};

struct Literal {
    char32_t character = 0;
};
struct Any {};    ///< `.`, which takes line breaks too
struct Digit {};  ///< `\d`: ASCII only
struct Word {};   ///< `\w`: Unicode letters and numbers, and '_'
struct Space {};  ///< `\s`: Unicode white space

using PatternAtom = std::variant<Literal, Any, CharClass, Digit, Word, Space>;

struct PatternItem {
    PatternAtom atom;
    std::uint64_t min = 1;
    std::optional<std::uint64_t> max = 1;  ///< nothing when unbounded
};

struct Pattern {
    std::vector<PatternItem> items;

    bool is_match(std::string_view text) const;
};

/// An atom is a character, `.`, an escape or a `[class]`; `*`, `+`, `?` or `{min,max}` may follow it. Where an atom
/// is expected, `^` and `$` are skipped and a quantifier's character stands for itself.
[[nodiscard]] Result<Pattern> compile_pattern(std::string_view source);

/// Whether the items from `first_item` on consume exactly the characters from `position` on. Takes time in
/// proportion to items times characters.
bool match_pattern(const Pattern& pattern, std::size_t first_item, std::u32string_view chars, std::size_t position);

}  // namespace kestro::validation
