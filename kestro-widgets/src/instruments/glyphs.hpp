// Which segments show which character.
//
//      --A--
//     F H I J B
//      G1   G2
//     E K L M C
//      --D--
#pragma once

namespace kestro::instruments {

/// A set of the bits below.
using Segments = unsigned;

namespace segment {
inline constexpr Segments A = 1 << 0, B = 1 << 1, C = 1 << 2, D = 1 << 3, E = 1 << 4, F = 1 << 5;
inline constexpr Segments G1 = 1 << 6, G2 = 1 << 7, G = G1 | G2;
inline constexpr Segments H = 1 << 8, I = 1 << 9, J = 1 << 10, K = 1 << 11, L = 1 << 12, M = 1 << 13;
}  // namespace segment

/// On seven segments. None above 9.
Segments digit_segments(unsigned digit);

/// On fourteen or sixteen segments, in either case. None for a character without a glyph.
Segments char_segments(char32_t c, bool sixteen);

}  // namespace kestro::instruments
