/*
 * Rules that judge a candle by its own body, shadows and range, and in part by the averages it
 * carries from earlier bars. Some have a fixed direction, some take the colour of the candle, and
 * `pin_bar` chooses by the longer tail.
 */
#include "indicators/patterns/patterns.hpp"

namespace kestro::indicators {
namespace {

// Both shadows must exceed the length; equality is not enough.
bool has_shadows_over(const Candle& c, double length) {
    return (c.upper_shadow > length) & (c.lower_shadow > length);
}

}  // namespace

Mark doji(const Candle& c) {
    return bullish_if(c.is_doji());
}

Mark dragonfly_doji(const Candle& c) {
    // With no body at all, some lower shadow is still needed: one of 4 passes with an upper shadow
    // of 0.9 but not with 1.
    return bullish_if(c.is_doji() && c.lower_shadow > 3 * c.body && c.upper_shadow < 0.25 * c.lower_shadow);
}

Mark gravestone_doji(const Candle& c) {
    return bearish_if(c.is_doji() && c.upper_shadow > 3 * c.body && c.lower_shadow < 0.25 * c.upper_shadow);
}

Mark long_legged_doji(const Candle& c) {
    return bullish_if(c.is_doji() && has_shadows_over(c, 0.3 * c.range));
}

Mark rickshaw_man(const Candle& c) {
    return bullish_if(c.is_doji() && has_shadows_over(c, 0.35 * c.range));
}

Mark high_wave(const Candle& c) {
    return bullish_if(c.is_short() && has_shadows_over(c, 2 * c.body));
}

Mark spinning_top(const Candle& c) {
    return bullish_if(c.is_short() & has_shadows_over(c, c.body) & !c.is_doji());
}

Mark takuri(const Candle& c) {
    // The factors make 0.9 of the average range, so the lower shadow is measured against earlier
    // bars, not against this body.
    return bullish_if(c.body > 0 && c.is_short() && c.lower_shadow > c.avg_range * 3.0 * 0.3 &&
                      c.body > c.upper_shadow);
}

Mark inverted_hammer(const Candle& c) {
    return bullish_if(c.is_inverted_hammer());
}

Mark belt_hold(const Candle& c) {
    // Tests the shadow on the opening side: the lower one of a bullish bar, the upper one of a
    // bearish bar.
    return by_color_if(c, c.is_long() && (c.bullish ? c.lower_shadow : c.upper_shadow) < 0.1 * c.body);
}

Mark short_line(const Candle& c) {
    return by_color_if(c, c.is_short() && c.avg_range > c.range && !c.is_doji());
}

Mark pin_bar(const Candle& c) {
    // On a range of 10, a shadow must be longer than 6. Two such shadows cannot fit into one
    // range.
    return either(c.range > 0 && c.lower_shadow > 0.6 * c.range, c.range > 0 && c.upper_shadow > 0.6 * c.range);
}

// The next three read no earlier bar, but ask for one: the very first body is long by default.

Mark marubozu(const Candle& /*earlier*/, const Candle& c) {
    return by_color_if(c, c.is_long() & c.is_marubozu());
}

Mark closing_marubozu(const Candle& /*earlier*/, const Candle& c) {
    // Tests the shadow on the closing side, the opposite one to `belt_hold`.
    return by_color_if(c, c.is_long() && (c.bullish ? c.upper_shadow : c.lower_shadow) < 0.1 * c.body);
}

Mark long_line(const Candle& /*earlier*/, const Candle& c) {
    return by_color_if(c, c.is_long() && !c.is_doji());
}

}  // namespace kestro::indicators
