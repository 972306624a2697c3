/*
 * Turns digits and characters into sets of segment bits by looking them up in two constant tables.
 * Digits index their table directly, while characters are searched for row by row. What has no
 * entry yields the empty set, so it shows as a dark cell and not as an error.
 */
#include "instruments/glyphs.hpp"

#include <array>
#include <string_view>

#include "kestro/base/ascii.hpp"

namespace kestro::instruments {
namespace {

using namespace segment;

// The characters in one row share a pattern, as 5 and S do. The second set holds bits that are
// added on sixteen segments only.
struct Glyph {
    std::u32string_view chars;
    Segments lit;
    Segments also_on_sixteen = 0;
};

// clang-format off
constexpr std::array<Segments, 10> kDigits{
    A | B | C | D | E | F,
    B | C,
    A | B | D | E | G,
    A | B | C | D | G,
    B | C | F | G,
    A | C | D | F | G,
    A | C | D | E | F | G,
    A | B | C,
    A | B | C | D | E | F | G,
    A | B | C | D | F | G,
};

constexpr Glyph kGlyphs[]{
    {U"\"", H | J},
    {U"'", J},
    {U"+", G | I | L},
    {U"-", G},
    {U"/", J | K},
    {U"0O", A | B | C | D | E | F},
    {U"1", B | C},
    {U"2", A | B | D | E | G},
    {U"3", A | B | C | D | G},
    {U"4", B | C | F | G},
    {U"5S", A | C | D | F | G},
    {U"6G", A | C | D | E | F | G},
    {U"7", A | B | C},
    {U"8", A | B | C | D | E | F | G},
    {U"9", A | B | C | D | F | G},
    {U"=", D | G},
    {U"A", A | B | C | E | F | G},
    {U"B", A | B | C | D | G | I | L},
    {U"C", A | D | E | F},
    {U"D", A | B | C | D | I | L},
    {U"E", A | D | E | F | G},
    {U"F", A | E | F | G},
    {U"H", B | C | E | F | G},
    {U"I", I | L},
    {U"J", B | C | D | E},
    {U"U", B | C | D | E | F},
    {U"K", E | F | G1 | J | K},
    {U"L", D | E | F},
    {U"M", B | C | E | F | H | J, I},
    {U"N", B | C | E | F | H | M},
    {U"P", A | B | E | F | G},
    {U"Q", A | B | C | D | E | F | M},
    {U"R", A | B | E | F | G | M},
    {U"T", A | I | L},
    {U"V", C | E | J | K},
    {U"W", B | C | E | F | K | M, L},
    {U"X", H | J | K | M},
    {U"Y", B | C | F | G | L},
    {U"Z", A | D | J | K},
    {U"_", D},
};
// clang-format on

}  // namespace

// The bounds check also covers a negative number converted to unsigned, which becomes far larger
// than 9.
Segments digit_segments(unsigned digit) {
    return digit < kDigits.size() ? kDigits[digit] : 0;
}

Segments char_segments(char32_t c, bool sixteen) {
    for (const Glyph& glyph : kGlyphs) {
        // The table holds capitals only, hence the conversion: 'w' finds the row of W.
        if (glyph.chars.contains(ascii_upper(c))) {
            return glyph.lit | (sixteen ? glyph.also_on_sixteen : 0);
        }
    }
    return 0;
}

}  // namespace kestro::instruments
