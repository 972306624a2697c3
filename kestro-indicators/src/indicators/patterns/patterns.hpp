// The rules of the candlestick patterns. Each is given its bars, the oldest first, and judges the last.
#pragma once

#include "indicators/patterns/candle.hpp"

namespace kestro::indicators {

// longer_runs.cpp
Mark three_line_strike(const Candle& a, const Candle& b, const Candle& c, const Candle& d);
// `detect` takes the run length from the number of parameters; with four, the first bar that can
// be marked is the one at index 3.
Mark concealing_baby_swallow(const Candle& a, const Candle& b, const Candle& c, const Candle& d);
// Marks one bar later than `hikkake`, and with the sign that rule gives the first three bars.
Mark hikkake_modified(const Candle& a, const Candle& b, const Candle& c, const Candle& d);
// Bullish or nothing: four bearish bars, then a bullish one that closes above the fourth's high.
Mark ladder_bottom(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e);
// A reversal: the mark is opposite to the colour the first four bars share.
Mark breakaway(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e);
// A continuation: the mark has the colour of the first bar, which the last one shares.
Mark mat_hold(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e);
// Shares its long, short, long frame with `mat_hold`, so one run can satisfy both rules.
Mark three_methods(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e);
// Seven parameters leave the first six bars of a series unmarked. The mark is bullish whatever the
// colours, as it only tells of a narrow range.
Mark narrowest_of_seven(const Candle& a, const Candle& b, const Candle& c, const Candle& d, const Candle& e,
                        const Candle& f, const Candle& g);

// one_bar.cpp
Mark doji(const Candle& c);
// The bullish counterpart of `gravestone_doji`, with the long shadow below the body.
Mark dragonfly_doji(const Candle& c);
Mark gravestone_doji(const Candle& c);
Mark long_legged_doji(const Candle& c);
// Stricter than `long_legged_doji`: each shadow must exceed 0.35 of the range instead of 0.3, so a
// bar marked here is marked there too.
Mark rickshaw_man(const Candle& c);
// A bar marked here is also a `spinning_top` unless it is a doji, since its shadows exceed twice
// the body and not just the body.
Mark high_wave(const Candle& c);
Mark spinning_top(const Candle& c);
Mark takuri(const Candle& c);
Mark inverted_hammer(const Candle& c);
Mark belt_hold(const Candle& c);
Mark short_line(const Candle& c);
// Can return either sign whatever the colour of the bar: a long lower shadow is bullish, a long
// upper one bearish.
Mark pin_bar(const Candle& c);
// The unread bar is part of the contract: dropping it would shorten the run to one and let the
// first bar be judged.
Mark marubozu(const Candle& /*earlier*/, const Candle& c);
Mark closing_marubozu(const Candle& /*earlier*/, const Candle& c);
Mark long_line(const Candle& /*earlier*/, const Candle& c);

// three_bars.cpp
Mark morning_star(const Candle& a, const Candle& b, const Candle& c);
// Differs from `morning_star` in the test of the middle bar alone; a middle bar both short and a
// doji can satisfy both.
Mark morning_doji_star(const Candle& a, const Candle& b, const Candle& c);
Mark evening_star(const Candle& a, const Candle& b, const Candle& c);
Mark evening_doji_star(const Candle& a, const Candle& b, const Candle& c);
Mark abandoned_baby(const Candle& a, const Candle& b, const Candle& c);
Mark three_white_soldiers(const Candle& a, const Candle& b, const Candle& c);
Mark three_black_crows(const Candle& a, const Candle& b, const Candle& c);
Mark identical_three_crows(const Candle& a, const Candle& b, const Candle& c);
Mark two_crows(const Candle& a, const Candle& b, const Candle& c);
Mark upside_gap_two_crows(const Candle& a, const Candle& b, const Candle& c);
Mark advance_block(const Candle& a, const Candle& b, const Candle& c);
Mark stalled_pattern(const Candle& a, const Candle& b, const Candle& c);
// Depends on the sign `harami` gives its first two bars, so a change there also changes this rule.
Mark three_inside(const Candle& a, const Candle& b, const Candle& c);
// Depends in the same way on the sign of `engulfing`.
Mark three_outside(const Candle& a, const Candle& b, const Candle& c);
Mark three_stars_in_the_south(const Candle& a, const Candle& b, const Candle& c);
Mark tasuki_gap(const Candle& a, const Candle& b, const Candle& c);
Mark gap_side_side_white(const Candle& a, const Candle& b, const Candle& c);
Mark x_side_gap_three_methods(const Candle& a, const Candle& b, const Candle& c);
// Also called by `hikkake_modified`, which passes its result on.
Mark hikkake(const Candle& a, const Candle& b, const Candle& c);
Mark tristar(const Candle& a, const Candle& b, const Candle& c);
Mark unique_three_river(const Candle& a, const Candle& b, const Candle& c);
Mark stick_sandwich(const Candle& a, const Candle& b, const Candle& c);

// two_bars.cpp
Mark hammer(const Candle& p, const Candle& c);
Mark shooting_star(const Candle& p, const Candle& c);
Mark hanging_man(const Candle& p, const Candle& c);
// `three_outside` reads this sign for its first two bars; a changed sign would switch the branch
// it takes.
Mark engulfing(const Candle& p, const Candle& c);
// `three_inside` relies on this sign in the same way.
Mark harami(const Candle& p, const Candle& c);
Mark harami_cross(const Candle& p, const Candle& c);
Mark homing_pigeon(const Candle& p, const Candle& c);
Mark piercing_line(const Candle& p, const Candle& c);
Mark dark_cloud_cover(const Candle& p, const Candle& c);
Mark thrusting(const Candle& p, const Candle& c);
Mark in_neck(const Candle& p, const Candle& c);
Mark on_neck(const Candle& p, const Candle& c);
Mark counterattack(const Candle& p, const Candle& c);
Mark separating_lines(const Candle& p, const Candle& c);
Mark matching_low(const Candle& p, const Candle& c);
Mark doji_star(const Candle& p, const Candle& c);
Mark kicking(const Candle& p, const Candle& c);
Mark kicking_by_length(const Candle& p, const Candle& c);
Mark inside_bar(const Candle& p, const Candle& c);
Mark outside_bar(const Candle& p, const Candle& c);
Mark gap(const Candle& p, const Candle& c);

}  // namespace kestro::indicators
