/*
 * Rules over four, five or seven candles, which compare colours, body lengths and price order and
 * mark the last candle. The two continuation rules share one helper for the long, three short,
 * long sequence and add their own conditions. Another rule builds on the three-bar `hikkake`.
 */
#include "indicators/patterns/patterns.hpp"

namespace kestro::indicators {
namespace {

/// Two long bodies of one colour around three short ones, the last closing beyond the first.
bool pauses_and_resumes(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e) {
    // Long and short are relative to the average body before each bar, not to the first body of
    // the run.
    return a.is_long() && b.is_short() && c.is_short() && d.is_short() && e.is_long() && a.bullish == e.bullish &&
           (a.bullish ? a.close < e.close : a.close > e.close);
}

}  // namespace

Mark three_line_strike(const Candle& a, const Candle& b, const Candle& c, const Candle& d) {
    // The fourth body spans from beyond the third close to beyond the first open, undoing the
    // whole run, and the mark takes its colour.
    return either(all_bearish(a, b, c) && d.bullish && c.close > d.open && d.close > a.open,
                  all_bullish(a, b, c) && !d.bullish && d.open > c.close && a.open > d.close);
}

Mark concealing_baby_swallow(const Candle& a, const Candle& b, const Candle& c, const Candle& d) {
    // The last body covers the third bar's whole range, shadows included.
    return bullish_if(all_bearish(a, b, c, d) && a.is_marubozu() && rising(b.close, c.high, d.open) && d.close < c.low);
}

Mark hikkake_modified(const Candle& a, const Candle& b, const Candle& c, const Candle& d) {
    // The last bar must close strictly back inside the second bar's range, which the third had
    // closed out of.
    return rising(b.low, d.close, b.high) ? hikkake(a, b, c) : Mark::None;
}

Mark ladder_bottom(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e) {
    return bullish_if(all_bearish(a, b, c, d) && d.upper_shadow > d.body && e.bullish && e.open > d.open &&
                      e.close > d.high);
}

Mark breakaway(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e) {
    // The last close must recover past the far end of the second bar yet stop short of the first
    // close.
    return either(all_bearish(a, b, c, d) && e.bullish && a.is_above(b) && rising(b.low, e.close, a.close),
                  all_bullish(a, b, c, d) && !e.bullish && b.is_above(a) && rising(a.close, e.close, b.high));
}

Mark mat_hold(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e) {
    return by_color_if(a, pauses_and_resumes(a, b, c, d, e) && (a.bullish ? a.close < b.open : a.close > b.open));
}

Mark three_methods(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e) {
    return by_color_if(a, pauses_and_resumes(a, b, c, d, e) && c.bullish != a.bullish &&
                              a.high >= max_skip_nan(c.high, d.high) && a.low <= min_skip_nan(c.low, d.low));
}

Mark narrowest_of_seven(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e,
                        const Candle& f, const Candle& g) {
    // A tie still counts: a range of 3 is marked after ranges of 5, 4, 3, 6, 4 and 3.
    return bullish_if(std::ranges::none_of(std::array{&a, &b, &c, &d, &e, &f},
                                           [&](const Candle* earlier) { return g.range > earlier->range; }));
}

}  // namespace kestro::indicators
