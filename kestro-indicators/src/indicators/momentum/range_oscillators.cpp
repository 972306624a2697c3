#include "indicators/momentum/momentum.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {

IndicatorOutput commodity_channel_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    const Series price = typical_prices(bars);
    const Series mean = sma(price, n);
    return output(zip(price, mean, mean_deviation_about(price, mean, n), [](double x, double centre, double deviation) {
        return deviation > 0.0 ? (x - centre) / (deviation * 0.015) : kNaN;
    }));
}

/// Buying pressure against true range over three windows, the shortest weighing most.
IndicatorOutput ultimate_oscillator(Bars bars, Params) {
    Series pressure(bars.size());
    Series range(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double reference = i > 0 ? bars[i - 1].close : bars[i].open;
        const double true_low = min_skip_nan(bars[i].low, reference);
        pressure[i] = bars[i].close - true_low;
        range[i] = max_skip_nan(bars[i].high, reference) - true_low;
    }
    const auto share = [&](std::size_t n) { return divide(rolling_sum(pressure, n), rolling_sum(range, n)); };
    return output(zip(share(7), share(14), share(28), [](double fast, double medium, double slow) {
        return (medium * 2.0 + fast * 4.0 + slow) / 7.0 * 100.0;
    }));
}

IndicatorOutput awesome_oscillator(Bars bars, Params) {
    const Series median = median_prices(bars);
    return output(subtract(sma(median, 5), sma(median, 34)));
}

IndicatorOutput accelerator_oscillator(Bars bars, Params) {
    const Series awesome = std::move(awesome_oscillator(bars, {}).front());
    return output(subtract(awesome, sma(awesome, 5)));
}

}  // namespace kestro::indicators
