/*
 * Measures how closes spread around their rolling mean, and the shape of that spread. Each entry
 * point takes its window length from parameter 0 and works on whole series. The spread comes from
 * the shared stdev helpers, while skewness and kurtosis run through one template that differs only
 * in the power used.
 */
#include "indicators/statistics/statistics.hpp"

namespace kestro::indicators {
namespace {

/// The standardised central moment of the closes; for a window without spread, the plain one.
template <int Order>
Series moments_core(Bars bars, Params params) {
    static_assert(Order == 3 || Order == 4);
    const std::size_t n = params.count(0, 20);
    const Series close = closes(bars);
    const Series mean = sma(close, n);
    // Every close in the window ending at bar i is measured against that one bar's mean, not
    // against the mean of its own bar.
    const Series sums = window_sums(close.size(), n, [&](std::size_t i, std::size_t k) {
        // A general power, as the spread's below: repeated products round differently.
        return std::pow(close[i - k] - mean[i], static_cast<double>(Order));
    });
    // Without the test, zero spread would divide zero by zero.
    return zip(sums, stdev_about(close, mean, n), [n](double sum, double spread) {
        const double moment = sum / static_cast<double>(n);
        return spread > 0.0 ? moment / std::pow(spread, static_cast<double>(Order)) : moment;
    });
}

}  // namespace

IndicatorOutput standard_deviation(Bars bars, Params params) {
    return output(stdev(closes(bars), params.count(0, 20)));
}

IndicatorOutput variance(Bars bars, Params params) {
    Series out = stdev(closes(bars), params.count(0, 20));
    for (double& spread : out) {
        spread = map_value(spread, [](double finite) { return finite * finite; });
    }
    return output(std::move(out));
}

IndicatorOutput standard_error(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    // A window of 25 scales the deviation by 1 / 5 = 0.2.
    return output(scale(stdev(closes(bars), n), 1.0 / std::sqrt(static_cast<double>(n))));
}

IndicatorOutput mean_deviation(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    return output(mean_deviation_about(closes(bars), sma(closes(bars), n), n));
}

IndicatorOutput skewness(Bars bars, Params params) {
    return output(moments_core<3>(bars, params));
}

IndicatorOutput kurtosis(Bars bars, Params params) {
    // A normal distribution has a fourth standardised moment of 3, so it lands on zero; a zero
    // moment gives -3.
    return output(map(moments_core<4>(bars, params), [](double moment) { return moment - 3.0; }));
}

IndicatorOutput z_score(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    const Series mean = sma(closes(bars), n);
    return output(divide(subtract(closes(bars), mean), stdev_about(closes(bars), mean, n)));
}

}  // namespace kestro::indicators
