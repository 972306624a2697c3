#include "kestro/gui/validation/pattern.hpp"

#include <algorithm>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/overloaded.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::validation {
namespace {

char32_t take(std::u32string_view& rest) {
    const char32_t first = rest.front();
    rest.remove_prefix(1);
    return first;
}

bool take_if(std::u32string_view& rest, char32_t wanted) {
    const bool found = rest.starts_with(wanted);
    rest.remove_prefix(found ? 1 : 0);
    return found;
}

PatternAtom escaped_atom(char32_t c) {
    switch (c) {
        case 'd': return Digit{};
        case 's': return Space{};
        case 'w': return Word{};
        default: return Literal{c};
    }
}

void add_escaped(CharClass& set, char32_t c) {
    switch (c) {
        case 'd': set.digit = true; break;
        case 's': set.space = true; break;
        case 'w': set.word = true; break;
        default: set.members += c;
    }
}

Result<PatternAtom> read_class(std::u32string_view& rest) {
    CharClass set;
    set.negated = take_if(rest, '^');
    while (!rest.empty()) {
        const char32_t c = take(rest);
        if (c == ']') {
            return set;
        }
        if (c == '\\' && !rest.empty()) {
            add_escaped(set, take(rest));
        } else if (rest.size() >= 2 && rest[0] == '-' && rest[1] != ']') {
            set.ranges.emplace_back(c, rest[1]);
            rest.remove_prefix(2);
        } else {
            set.members += c;
        }
    }
    return failure("unterminated character class");
}

Result<PatternAtom> read_atom(std::u32string_view& rest) {
    switch (const char32_t c = take(rest)) {
        case '.': return Any{};
        case '[': return read_class(rest);
        case '\\':
            if (rest.empty()) {
                return failure("trailing backslash");
            }
            return escaped_atom(take(rest));
        default: return Literal{c};
    }
}

Result<> read_bounds(std::u32string_view& rest, PatternItem& item) {
    const std::size_t end = rest.find('}');
    if (end == std::u32string_view::npos) {
        return failure("unterminated quantifier");
    }
    const std::string bounds = chars_to_string(rest.substr(0, end));
    rest.remove_prefix(end + 1);

    const std::vector<std::string_view> parts = split(bounds, ',');
    const std::string_view upper = parts.size() > 1 ? parts[1] : parts[0];
    const auto min = parse_int<std::uint64_t>(trim(parts[0]));
    const auto max = parse_int<std::uint64_t>(trim(upper));
    if (!min || (!max && !upper.empty())) {
        return failure("bad quantifier");
    }
    item.min = *min;
    item.max = max;
    return {};
}

Result<> read_quantifier(std::u32string_view& rest, PatternItem& item) {
    if (take_if(rest, '*')) {
        item.min = 0;
        item.max.reset();
    } else if (take_if(rest, '+')) {
        item.max.reset();
    } else if (take_if(rest, '?')) {
        item.min = 0;
    } else if (take_if(rest, '{')) {
        return read_bounds(rest, item);
    }
    return {};
}

bool is_word_char(char32_t c) {
    return c == '_' || is_alphanumeric(c);
}

bool belongs_to(const CharClass& set, char32_t c) {
    const auto holds = [c](const auto& range) { return range.first <= c && c <= range.second; };
    return set.members.contains(c) || std::ranges::any_of(set.ranges, holds) || (set.digit && is_ascii_digit(c)) ||
           (set.word && is_word_char(c)) || (set.space && is_white_space(c));
}

bool accepts(const PatternAtom& atom, char32_t c) {
    return std::visit(Overloaded{
                          [c](Literal literal) { return c == literal.character; },
                          [](Any) { return true; },
                          [c](const CharClass& set) { return belongs_to(set, c) != set.negated; },
                          [c](Digit) { return is_ascii_digit(c); },
                          [c](Word) { return is_word_char(c); },
                          [c](Space) { return is_white_space(c); },
                      },
                      atom);
}

/// The positions at which `item` can end when it may begin at any of `starts`.
std::vector<bool> ends_of(const PatternItem& item, std::u32string_view chars, const std::vector<bool>& starts) {
    std::vector<bool> ends(starts.size());
    // Of the starts that leave room for the minimum the latest is the best: it needs the fewest repetitions.
    std::optional<std::size_t> best_start;
    std::size_t run = 0;  // accepted characters just before `end`
    for (std::size_t end = 0; end < ends.size(); ++end) {
        run = end > 0 && accepts(item.atom, chars[end - 1]) ? run + 1 : 0;
        if (end >= item.min && starts[end - item.min]) {
            best_start = end - item.min;
        }
        ends[end] = best_start && end - *best_start <= std::min<std::uint64_t>(run, item.max.value_or(run));
    }
    return ends;
}

}  // namespace

bool Pattern::is_match(std::string_view text) const {
    return match_pattern(*this, 0, string_to_chars(text), 0);
}

Result<Pattern> compile_pattern(std::string_view source) {
    const std::u32string chars = string_to_chars(source);
    Pattern pattern;
    for (std::u32string_view rest = chars; !rest.empty();) {
        if (take_if(rest, '^') || take_if(rest, '$')) {
            continue;
        }
        Result<PatternAtom> atom = read_atom(rest);
        if (!atom) {
            return failure(atom.error());
        }
        pattern.items.push_back({std::move(*atom)});
        if (const Result<> read = read_quantifier(rest, pattern.items.back()); !read) {
            return failure(read.error());
        }
    }
    return pattern;
}

// Follows every choice of counts at once, since backtracking over them takes exponential time.
bool match_pattern(const Pattern& pattern, std::size_t first_item, std::u32string_view chars, std::size_t position) {
    if (position > chars.size()) {
        return false;
    }
    std::vector<bool> reachable(chars.size() + 1);
    reachable[position] = true;
    for (std::size_t i = first_item; i < pattern.items.size(); ++i) {
        reachable = ends_of(pattern.items[i], chars, reachable);
    }
    return reachable.back();
}

}  // namespace kestro::validation
