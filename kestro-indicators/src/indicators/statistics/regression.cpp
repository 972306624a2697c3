#include <numbers>

#include "indicators/statistics/statistics.hpp"

namespace kestro::indicators {
namespace {

Regression fit_closes(Bars bars, Params params) {
    return linear_regression_core(closes(bars), params.count(0, 20));
}

}  // namespace

IndicatorOutput regression_slope(Bars bars, Params params) {
    return output(fit_closes(bars, params).slope);
}

IndicatorOutput regression_intercept(Bars bars, Params params) {
    return output(fit_closes(bars, params).intercept);
}

IndicatorOutput regression_angle(Bars bars, Params params) {
    return output(
        map(fit_closes(bars, params).slope, [](double slope) { return std::atan(slope) * 180.0 / std::numbers::pi; }));
}

IndicatorOutput r_squared(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    const Series close = closes(bars);
    const Series mean = sma(close, n);
    const auto count = static_cast<double>(n);
    const double middle = (count - 1.0) / 2.0;
    const double sxx = count * (count * count - 1.0) / 12.0;
    const Series sxy = window_sums(close.size(), n, [&](std::size_t i, std::size_t k) {
        return (middle - static_cast<double>(k)) * (close[i - k] - mean[i]);
    });
    const Series syy = window_sums(close.size(), n, [&](std::size_t i, std::size_t k) {
        return (close[i - k] - mean[i]) * (close[i - k] - mean[i]);
    });
    return output(
        zip(sxy, syy, [sxx](double xy, double yy) { return sxx > 0.0 && yy > 0.0 ? xy * xy / (sxx * yy) : kNaN; }));
}

IndicatorOutput time_series_forecast(Bars bars, Params params) {
    const Regression fit = fit_closes(bars, params);
    return output(add(fit.intercept, scale(fit.slope, static_cast<double>(params.count(0, 20)))));
}

IndicatorOutput forecast_oscillator(Bars bars, Params params) {
    const Series miss = subtract(closes(bars), shift(time_series_forecast(bars, params).front(), 1));
    return output(scale(divide(miss, closes(bars)), 100.0));
}

IndicatorOutput squeeze_momentum(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    const Series middle = midway(midway(rolling_max(highs(bars), n), rolling_min(lows(bars), n)), sma(closes(bars), n));
    return output(linear_regression_core(subtract(closes(bars), middle), n).end);
}

}  // namespace kestro::indicators
