/*
 * Compares each close with one a fixed number of bars earlier, as a percentage or a plain
 * difference, and combines smoothed percentages over several distances into slower curves.
 */
#include "indicators/momentum/momentum.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {

Series percent_change(SeriesView x, std::size_t n) {
    return tabulate(x.size(), [&](std::size_t i) {
        // Testing `i >= n` first keeps `i - n` from wrapping below 0. A rise from 50 to 55 gives
        // 10.
        return i >= n && x[i - n] != 0.0 ? (x[i] - x[i - n]) / x[i - n] * 100.0 : kNaN;
    });
}

IndicatorOutput rate_of_change(Bars bars, Params params) {
    return output(percent_change(closes(bars), params.count(0, 12)));
}

IndicatorOutput momentum(Bars bars, Params params) {
    return output(diff(closes(bars), params.count(0, 10)));
}

IndicatorOutput coppock_curve(Bars bars, Params) {
    return output(wma(add(percent_change(closes(bars), 14), percent_change(closes(bars), 11)), 10));
}

IndicatorOutput know_sure_thing(Bars bars, Params) {
    const Series close = closes(bars);
    const auto term = [&](std::size_t distance, std::size_t smoothing, double weight) {
        return scale(sma(percent_change(close, distance), smoothing), weight);
    };
    // The weight grows with the distance, so the slowest change counts most.
    const Series line = add(add(add(term(10, 10, 1.0), term(15, 10, 2.0)), term(20, 10, 3.0)), term(30, 15, 4.0));
    return output(line, sma(line, 9));
}

}  // namespace kestro::indicators
