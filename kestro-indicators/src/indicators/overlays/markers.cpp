#include "indicators/overlays/overlays.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {

/// +1 on a low beneath the two on either side, else -1 on a high above them.
IndicatorOutput williams_fractals(Bars bars, Params) {
    Series marks(bars.size(), 0.0);
    for (std::size_t i = 2; i + 2 < bars.size(); ++i) {
        const std::array neighbours{i - 2, i - 1, i + 1, i + 2};
        if (std::ranges::all_of(neighbours, [&](std::size_t j) { return bars[i].low < bars[j].low; })) {
            marks[i] = 1.0;
        } else if (std::ranges::all_of(neighbours, [&](std::size_t j) { return bars[i].high > bars[j].high; })) {
            marks[i] = -1.0;
        }
    }
    return output(std::move(marks));
}

/// +1 while the average and the MACD line both rise, -1 while both fall.
IndicatorOutput elder_impulse(Bars bars, Params params) {
    const Series close = closes(bars);
    const Series trend = diff(ema(close, params.count(0, 13)), 1);
    const Series push = diff(subtract(ema(close, 12), ema(close, 26)), 1);
    return output(tabulate(bars.size(), [&](std::size_t i) {
        if (!std::isfinite(trend[i]) || !std::isfinite(push[i])) {
            return 0.0;
        }
        if (trend[i] > 0.0 && push[i] > 0.0) {
            return 1.0;
        }
        return trend[i] < 0.0 && push[i] < 0.0 ? -1.0 : 0.0;
    }));
}

}  // namespace kestro::indicators
