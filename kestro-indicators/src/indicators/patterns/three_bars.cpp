/*
 * Rules over three candles, the last of which gets the mark. They combine colour, body length
 * against the average, and strict price order, where `rising` tests that a middle price lies
 * between two others. The star rules share a core for each direction, and `three_inside` and
 * `three_outside` extend a two-bar rule by a confirming bar.
 */
#include "indicators/patterns/patterns.hpp"

namespace kestro::indicators {
namespace {

// The flag swaps the test of the middle bar: a doji is measured against its own range, a short
// body against the average before it.
Mark morning_star_core(const Candle& a, const Candle& b, const Candle& c, bool doji_middle) {
    // The middle body must lie wholly below the first close, though shadows may overlap. The last
    // close must pass the middle of the first body: above 105 if that ran from 110 to 100.
    return bullish_if(!a.bullish & a.is_long() & (doji_middle ? b.is_doji() : b.is_short()) & c.bullish & c.is_long() &
                      (a.close > b.body_top()) & (c.close > a.body_middle()));
}

// The mirror image of `morning_star_core`; a change to one side needs the same change here to keep
// them symmetric.
Mark evening_star_core(const Candle& a, const Candle& b, const Candle& c, bool doji_middle) {
    return bearish_if(a.bullish & a.is_long() & (doji_middle ? b.is_doji() : b.is_short()) & !c.bullish & c.is_long() &
                      (a.close < b.body_bottom()) & (c.close < a.body_middle()));
}

}  // namespace

Mark morning_star(const Candle& a, const Candle& b, const Candle& c) {
    return morning_star_core(a, b, c, false);
}

Mark morning_doji_star(const Candle& a, const Candle& b, const Candle& c) {
    return morning_star_core(a, b, c, true);
}

Mark evening_star(const Candle& a, const Candle& b, const Candle& c) {
    return evening_star_core(a, b, c, false);
}

Mark evening_doji_star(const Candle& a, const Candle& b, const Candle& c) {
    return evening_star_core(a, b, c, true);
}

Mark abandoned_baby(const Candle& a, const Candle& b, const Candle& c) {
    // The gaps are between whole ranges, shadows included, which is stricter than the body test of
    // the star rules.
    return either(b.is_doji() && !a.bullish && c.bullish && a.is_above(b) && c.is_above(b),
                  b.is_doji() && a.bullish && !c.bullish && b.is_above(a) && b.is_above(c));
}

Mark three_white_soldiers(const Candle& a, const Candle& b, const Candle& c) {
    // Each bar opens inside the body before it and closes higher: opens of 10, 11 and 12 with
    // closes of 12, 13 and 14 pass.
    return bullish_if(all_bullish(a, b, c) & rising(a.open, b.open, a.close) & rising(b.open, c.open, b.close) &
                      rising(a.close, b.close, c.close));
}

Mark three_black_crows(const Candle& a, const Candle& b, const Candle& c) {
    return bearish_if(all_bearish(a, b, c) & rising(a.close, b.open, a.open) & rising(b.close, c.open, b.open) &
                      rising(c.close, b.close, a.close));
}

Mark identical_three_crows(const Candle& a, const Candle& b, const Candle& c) {
    // The tolerance is a share of the earlier bar's range: with a range of 5, the next open may be
    // 0.1 away from the close.
    return bearish_if(all_bearish(a, b, c) && a.matches(b.open, a.close, 0.02) && b.matches(c.open, b.close, 0.02));
}

Mark two_crows(const Candle& a, const Candle& b, const Candle& c) {
    // The last bar opens above the second close, ends below it, and closes inside the first body.
    return bearish_if(a.bullish && a.is_long() && all_bearish(b, c) && b.open > a.close &&
                      rising(c.close, b.close, c.open) && rising(a.open, c.close, a.close));
}

Mark upside_gap_two_crows(const Candle& a, const Candle& b, const Candle& c) {
    // Unlike in `two_crows`, the last close stays above the first high, so the gap is not filled
    // by it.
    return bearish_if(a.bullish && all_bearish(b, c) && b.is_above(a) && rising(c.close, b.close, c.open) &&
                      c.close > a.high);
}

Mark advance_block(const Candle& a, const Candle& b, const Candle& c) {
    // Three rising bars still give a bearish mark, because the bodies shrink while the last two
    // upper shadows outgrow them.
    return bearish_if(all_bullish(a, b, c) && a.is_long() && rising(c.body, b.body, a.body) &&
                      b.body < b.upper_shadow && c.body < c.upper_shadow);
}

Mark stalled_pattern(const Candle& a, const Candle& b, const Candle& c) {
    // The last bar's colour is left open; it only has to be small and open inside the second body.
    return bearish_if(all_bullish(a, b) && a.is_long() && (c.is_doji() || c.is_short()) &&
                      rising(b.open, c.open, b.close));
}

Mark three_inside(const Candle& a, const Candle& b, const Candle& c) {
    const Mark pair = harami(a, b);
    // The third bar confirms by closing beyond the first open, on the side that the pair points
    // to.
    return either(pair == Mark::Bullish && c.bullish && a.open < c.close,
                  pair == Mark::Bearish && !c.bullish && a.open > c.close);
}

Mark three_outside(const Candle& a, const Candle& b, const Candle& c) {
    const Mark pair = engulfing(a, b);
    // Here the third bar has to pass the second close, not the first open.
    return either(pair == Mark::Bullish && c.bullish && b.close < c.close,
                  pair == Mark::Bearish && !c.bullish && b.close > c.close);
}

Mark three_stars_in_the_south(const Candle& a, const Candle& b, const Candle& c) {
    // The mirror of `advance_block` in its bodies and shadows, with one demand more: the last low
    // must hold above the second.
    return bullish_if(all_bearish(a, b, c) && a.is_long() && rising(c.body, b.body, a.body) &&
                      b.body < b.lower_shadow && c.body < c.lower_shadow && c.low > b.low);
}

Mark tasuki_gap(const Candle& a, const Candle& b, const Candle& c) {
    // The last close must fall strictly within the gap, leaving it partly open: with a first high
    // of 10 and a second low of 12, a close of 11 passes.
    return either(all_bullish(a, b) && !c.bullish && rising(b.open, c.open, b.close) && rising(a.high, c.close, b.low),
                  all_bearish(a, b) && c.bullish && rising(b.close, c.open, b.open) && rising(b.high, c.close, a.low));
}

Mark gap_side_side_white(const Candle& a, const Candle& b, const Candle& c) {
    // The colour of the last two bars decides both the side on which the gap must lie and the sign
    // of the mark.
    return by_color_if(
        c, b.bullish == c.bullish && (c.bullish ? b.is_above(a) : a.is_above(b)) && b.matches(c.open, b.open, 0.1));
}

Mark x_side_gap_three_methods(const Candle& a, const Candle& b, const Candle& c) {
    // The last body covers the second one entirely, in the other colour. The first bar's colour is
    // not tested, only the gap after it.
    return either(!b.bullish && c.bullish && a.is_above(b) && c.open < b.close && c.close > b.open,
                  b.bullish && !c.bullish && b.is_above(a) && c.open > b.close && c.close < b.open);
}

Mark hikkake(const Candle& a, const Candle& b, const Candle& c) {
    // The sign is against the breakout: a close below the inside bar is bullish. One close cannot
    // be on both sides, so the two conditions exclude each other.
    return either(b.is_inside(a) && c.close < b.low, b.is_inside(a) && c.close > b.high);
}

Mark tristar(const Candle& a, const Candle& b, const Candle& c) {
    const bool dojis = a.is_doji() && b.is_doji() && c.is_doji();
    // The middle doji must stand apart from both neighbours by a full gap: below them it is
    // bullish, above them bearish.
    return either(dojis && a.is_above(b) && c.is_above(b), dojis && b.is_above(a) && b.is_above(c));
}

Mark unique_three_river(const Candle& a, const Candle& b, const Candle& c) {
    // The long lower shadow belongs to the middle bar, and the last close must clear that bar's
    // high, not just its body.
    return bullish_if(!a.bullish && a.is_long() && b.is_short() && b.lower_shadow > 2 * b.body && c.bullish &&
                      c.close > b.high);
}

Mark stick_sandwich(const Candle& a, const Candle& b, const Candle& c) {
    // The two bearish closes may differ by 0.2 if the first bar's range is 10; the bar between
    // them only has to be bullish.
    return bullish_if(all_bearish(a, c) && b.bullish && a.matches(c.close, a.close, 0.02));
}

}  // namespace kestro::indicators
