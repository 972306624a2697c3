/*
 * Recognises price patterns in a pair of candles by comparing `p` with `c`, and answers with a
 * Mark. The tests keep no state and can run in any order, but harami_cross and kicking_by_length
 * build on harami and kicking and change with them. Where both directions are possible, `either`
 * takes the bullish condition first, while by_color_if takes the direction from the candle handed
 * to it.
 */
#include "indicators/patterns/patterns.hpp"

namespace kestro::indicators {

Mark hammer(const Candle& p, const Candle& c) {
    return bullish_if(c.is_hammer() & (p.close < p.open + p.body));
}

Mark shooting_star(const Candle& p, const Candle& c) {
    return bearish_if(c.is_inverted_hammer() && c.is_above(p));
}

Mark hanging_man(const Candle& p, const Candle& c) {
    return bearish_if(c.is_hammer() && p.bullish);
}

Mark engulfing(const Candle& p, const Candle& c) {
    // Edges may touch: with p falling from 10 to 8 and c rising from 8 to 10, both 10 >= 10 and 8
    // >= 8 hold. The second argument swaps the colours and the edges.
    return either(!p.bullish & c.bullish & (c.close >= p.open) & (p.close >= c.open),
                  p.bullish & !c.bullish & (c.open >= p.close) & (p.open >= c.close));
}

Mark harami(const Candle& p, const Candle& c) {
    const bool inside = p.is_long() & (p.body_top() >= c.body_top()) & (c.body_bottom() >= p.body_bottom());
    // The direction opposes p's colour; c's colour plays no part.
    return either(inside & !p.bullish, inside & p.bullish);
}

Mark harami_cross(const Candle& p, const Candle& c) {
    return c.is_doji() ? harami(p, c) : Mark::None;
}

Mark homing_pigeon(const Candle& p, const Candle& c) {
    return bullish_if(all_bearish(p, c) && p.open > c.open && c.close > p.close);
}

Mark piercing_line(const Candle& p, const Candle& c) {
    return bullish_if(!p.bullish && p.is_long() && c.bullish && c.open < p.low &&
                      rising(p.body_middle(), c.close, p.open));
}

Mark dark_cloud_cover(const Candle& p, const Candle& c) {
    return bearish_if(p.bullish && p.is_long() && !c.bullish && c.open > p.high &&
                      rising(p.open, c.close, p.body_middle()));
}

Mark thrusting(const Candle& p, const Candle& c) {
    return bearish_if(p.bullish && p.is_long() && !c.bullish && c.open > p.high &&
                      rising(p.body_middle(), c.close, p.close));
}

Mark in_neck(const Candle& p, const Candle& c) {
    return bearish_if(!p.bullish && p.is_long() && c.bullish && c.is_short() && p.matches(c.close, p.low, 0.05));
}

Mark on_neck(const Candle& p, const Candle& c) {
    // The band is open at the bottom: with a low of 100 and a range of 10, closes above 100 and up
    // to 101 pass.
    return bearish_if(!p.bullish && p.is_long() && c.bullish && c.is_short() && c.close > p.low &&
                      c.close <= p.low + p.range * 0.1);
}

Mark counterattack(const Candle& p, const Candle& c) {
    return by_color_if(c, p.is_long() && c.is_long() && p.bullish != c.bullish && p.matches(c.close, p.close, 0.05));
}

Mark separating_lines(const Candle& p, const Candle& c) {
    return by_color_if(c, p.bullish != c.bullish && p.matches(c.open, p.open, 0.05) && c.is_long());
}

Mark matching_low(const Candle& p, const Candle& c) {
    return bullish_if(all_bearish(p, c) && p.matches(c.close, p.close, 0.02));
}

Mark doji_star(const Candle& p, const Candle& c) {
    const bool star = p.is_long() && c.is_doji();
    // Measures from p's close to the doji's body, so wicks may overlap. If p falls to 10, a doji
    // body with its top at 9.5 is bullish.
    return either(star && !p.bullish && p.close > c.body_top(), star && p.bullish && p.close < c.body_bottom());
}

Mark kicking(const Candle& p, const Candle& c) {
    return by_color_if(
        c, p.is_marubozu() && c.is_marubozu() && p.bullish != c.bullish && (c.bullish ? c.is_above(p) : p.is_above(c)));
}

Mark kicking_by_length(const Candle& p, const Candle& c) {
    // The longer body decides and a tie goes to c, so the mark can oppose kicking's: a falling p
    // with body 5 and a rising c with body 3 are bullish there, bearish here.
    return by_color_if(p.body > c.body ? p : c, kicking(p, c) != Mark::None);
}

Mark inside_bar(const Candle& p, const Candle& c) {
    return by_color_if(c, c.is_inside(p));
}

Mark outside_bar(const Candle& p, const Candle& c) {
    return by_color_if(c, p.is_inside(c));
}

Mark gap(const Candle& p, const Candle& c) {
    return either(c.is_above(p), p.is_above(c));
}

}  // namespace kestro::indicators
