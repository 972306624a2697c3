// The small measurements that painters share.
#pragma once

#include "kestro/base/rect.hpp"
#include "kestro/paint/font_metrics.hpp"

namespace kestro {

/// Rounds toward minus infinity, unlike `/ 2`: -3 gives -2.
constexpr int half(int value) {
    return value >> 1;
}

/// The baseline that centres one line of text between `top` and `bottom`.
constexpr int centered_baseline(int top, int bottom, const FontMetrics& metrics) {
    return top + metrics.ascent + half(bottom - top - metrics.ascent - metrics.descent);
}

/// Where the value lies in the range, clamped to 0..1. An empty range gives 0, and NaN stays NaN.
double value_fraction(double value, double min, double max);

/// That share of `length`, with the fraction clamped to 0..1 and rounded half away from zero. NaN gives 0.
int fraction_px(int length, double fraction);

/// Whether the centre of pixel (x, y) lies in the rectangle with its corners rounded.
bool in_rounded_rect(int x, int y, const Rect& rect, int radius);

}  // namespace kestro
