#include "kestro/indicators/table.hpp"

#include "indicators/momentum/momentum.hpp"
#include "indicators/overlays/overlays.hpp"

namespace kestro {
namespace {

using namespace indicators;
using enum PaneKind;

constexpr bool kHistogram = true;

// Name, default parameters, compute function, first colour, pane.
constexpr IndicatorDef kRows[] = {
    // Moving averages and filters
    {"SMA", "20", simple_ma, 0, Overlay},
    {"EMA", "20", exponential_ma, 1, Overlay},
    {"WMA", "20", weighted_ma, 2, Overlay},
    {"SMMA", "20", smoothed_ma, 3, Overlay},
    {"DEMA", "20", double_ema, 4, Overlay},
    {"TEMA", "20", triple_ema, 5, Overlay},
    {"TRIMA", "20", triangular_ma, 6, Overlay},
    {"KAMA", "10", kaufman_adaptive_ma, 7, Overlay},
    {"T3", "10,0.7", tillson_t3, 8, Overlay},
    {"HMA", "20", hull_ma, 9, Overlay},
    {"ZLEMA", "20", zero_lag_ema, 10, Overlay},
    {"VWMA", "20", volume_weighted_ma, 11, Overlay},
    {"LSMA", "25", least_squares_ma, 12, Overlay},
    {"ALMA", "9,0.85,6", arnaud_legoux_ma, 13, Overlay},
    {"McGinley Dynamic", "14", mcginley_dynamic, 0, Overlay},
    {"Geometric MA", "20", geometric_ma, 1, Overlay},
    {"Median Price", "", median_price, 2, Overlay},
    {"Typical Price", "", typical_price, 3, Overlay},
    {"Weighted Close", "", weighted_close, 4, Overlay},
    {"Midprice", "14", midprice, 5, Overlay},
    {"Midpoint", "14", midpoint, 6, Overlay},
    {"VWAP", "", vwap, 7, Overlay},
    {"Heikin Ashi Close", "", heikin_ashi_close, 8, Overlay},
    {"Super Smoother", "14", super_smoother, 9, Overlay},
    {"Decycler", "30", decycler, 10, Overlay},
    {"Gaussian Filter", "14", gaussian_filter, 11, Overlay},
    {"Butterworth Filter", "14", butterworth_filter, 12, Overlay},
    {"Laguerre Filter", "0.8", laguerre_filter, 13, Overlay},
    {"VIDYA", "14", vidya, 0, Overlay},
    {"FRAMA", "16", fractal_adaptive_ma, 1, Overlay},
    {"Variable MA", "14", variable_ma, 2, Overlay},
    {"Jurik MA", "14,0", jurik_ma, 3, Overlay},

    // Bands, channels, stops and pivots
    {"Bollinger Bands", "20,2", bollinger_bands, 0, Overlay},
    {"Bollinger %B", "20,2", bollinger_percent_b, 1, Pane},
    {"Bollinger Bandwidth", "20,2", bollinger_bandwidth, 2, Pane},
    {"Keltner Channels", "20,2,10", keltner_channels, 3, Overlay},
    {"Donchian Channels", "20", donchian_channels, 4, Overlay},
    {"STARC Bands", "15,2,15", starc_bands, 6, Overlay},
    {"MA Envelope", "20,2.5", ma_envelope, 7, Overlay},
    {"Ichimoku", "9,26,52", ichimoku, 8, Overlay},
    {"Supertrend", "10,3", supertrend, 9, Overlay},
    {"Parabolic SAR", "0.02,0.2", parabolic_sar, 10, Overlay},
    {"Pivot Points Standard", "0", pivot_points, 11, Overlay},
    {"Pivot Points Woodie", "1", pivot_points, 12, Overlay},
    {"Pivot Points Camarilla", "2", pivot_points, 13, Overlay},
    {"Pivot Points Fibonacci", "3", pivot_points, 0, Overlay},
    {"Pivot Points DeMark", "4", pivot_points, 1, Overlay},
    {"Linear Regression Channel", "20,2", linear_regression_channel, 2, Overlay},
    {"Projection Bands", "14", projection_bands, 3, Overlay},
    {"ATR Bands", "14,2", atr_bands, 4, Overlay},
    {"High-Low Bands", "21", high_low_bands, 5, Overlay},
    {"Fractal Chaos Bands", "21", fractal_chaos_bands, 6, Overlay},
    {"Chandelier Exit", "22,3", chandelier_exit, 7, Overlay},
    {"Alligator", "", alligator, 8, Overlay},
    {"Guppy MMA", "", guppy_mma, 9, Overlay},
    {"Rainbow MA", "", rainbow_ma, 10, Overlay},
    {"VWAP Bands", "1", vwap_bands, 11, Overlay},
    {"ZigZag", "5", zigzag, 12, Overlay},
    {"Williams Fractals", "", williams_fractals, 13, Markers},
    {"Elder Impulse", "13", elder_impulse, 0, Markers},

    // Momentum
    {"RSI", "14", relative_strength_index, 0, Pane},
    {"Laguerre RSI", "0.5", laguerre_rsi, 1, Pane},
    {"Connors RSI", "", connors_rsi, 2, Pane},
    {"Inverse Fisher RSI", "14", inverse_fisher_rsi, 3, Pane},
    {"Stochastic Fast", "14", stochastic_fast, 4, Pane},
    {"Stochastic Slow", "14", stochastic_slow, 5, Pane},
    {"Stochastic Full", "14,3,3", stochastic_full, 6, Pane},
    {"Stochastic RSI", "14", stochastic_rsi, 7, Pane},
    {"SMI", "14", stochastic_momentum_index, 8, Pane},
    {"Williams %R", "14", williams_percent_r, 9, Pane},
    {"CCI", "20", commodity_channel_index, 10, Pane},
    {"CMO", "14", chande_momentum_oscillator, 11, Pane},
    {"ROC", "12", rate_of_change, 12, Pane},
    {"Momentum", "10", momentum, 13, Pane},
    {"MACD", "12,26,9", macd, 0, Pane},
    {"MACD Histogram", "12,26,9", macd_histogram, 1, Pane, kHistogram},
    {"PPO", "12,26,9", percentage_price_oscillator, 2, Pane},
    {"APO", "12,26", absolute_price_oscillator, 3, Pane},
    {"TRIX", "15", trix, 4, Pane},
    {"TSI", "25,13", true_strength_index, 5, Pane},
    {"RMI", "14,5", relative_momentum_index, 6, Pane},
    {"Ultimate Oscillator", "", ultimate_oscillator, 7, Pane},
    {"Awesome Oscillator", "", awesome_oscillator, 8, Pane, kHistogram},
    {"Accelerator Oscillator", "", accelerator_oscillator, 9, Pane, kHistogram},
    {"Fisher Transform", "10", fisher_transform, 10, Pane},
    {"Schaff Trend Cycle", "", schaff_trend_cycle, 11, Pane},
    {"Coppock Curve", "", coppock_curve, 12, Pane},
    {"KST", "", know_sure_thing, 13, Pane},

    // Further trend-strength, stop and extreme indicators
    {"ATR Trailing Stop", "14,3", atr_trailing_stop, 3, Overlay},
    {"Highest High", "20", highest_high, 8, Overlay},
    {"Lowest Low", "20", lowest_low, 9, Overlay},
};

}  // namespace

constinit const std::span<const IndicatorDef> INDICATOR_TABLE = kRows;

const IndicatorDef* find_indicator(std::string_view name) {
    const auto row = std::ranges::find(INDICATOR_TABLE, name, &IndicatorDef::name);
    return row != INDICATOR_TABLE.end() ? &*row : nullptr;
}

std::vector<std::string_view> indicator_names() {
    std::vector<std::string_view> names(INDICATOR_TABLE.size());
    std::ranges::transform(INDICATOR_TABLE, names.begin(), &IndicatorDef::name);
    return names;
}

IndicatorColour series_colour(int base, int k) {
    return INDICATOR_PALETTE[floor_mod(std::int64_t{base} + k, std::ssize(INDICATOR_PALETTE))];
}

}  // namespace kestro
