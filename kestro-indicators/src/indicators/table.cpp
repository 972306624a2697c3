/*
 * Holds the catalogue that ties an indicator's display name to its default parameters, compute
 * function, first colour and pane, and answers lookups on it. The rows are compile-time constants
 * in static storage, seen from outside through a span, so the functions here need no setup and
 * change no shared state. A caller typically finds a row by name, runs its compute function, and
 * then asks for a colour for each resulting series, starting from the row's first colour. Names
 * returned in bulk keep the order of the rows.
 */
#include "kestro/indicators/table.hpp"

#include "indicators/cycles/cycles.hpp"
#include "indicators/momentum/momentum.hpp"
#include "indicators/overlays/overlays.hpp"
#include "indicators/patterns/patterns.hpp"
#include "indicators/statistics/statistics.hpp"
#include "indicators/trend/trend.hpp"
#include "indicators/volume/volume.hpp"

namespace kestro {
namespace {

using namespace indicators;
using enum PaneKind;

// Stands in for a bare true in the optional last field of a row; rows that stop after the pane get
// that field's default. Default parameters are comma-separated text in positional order: "10,10"
// for Chaikin Volatility fills parameter 0, the smoothing, and parameter 1, the lookback. The
// statistics functions repeat these defaults as the second argument of params.count, so change
// both together. One function may serve several rows: the five pivot rows share pivot_points and
// differ in a parameter from 0 to 4, and on_balance_volume stands behind two names.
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

    // Trend and directional movement
    {"Relative Vigor Index", "10", relative_vigor_index, 0, Pane},
    {"DeMarker", "14", demarker, 1, Pane},
    {"Balance of Power", "14", balance_of_power, 2, Pane},
    {"Bull Power", "13", bull_power, 3, Pane},
    {"Bear Power", "13", bear_power, 4, Pane},
    {"Force Index", "13", force_index, 5, Pane},
    {"Ease of Movement", "14", ease_of_movement, 6, Pane},
    {"Mass Index", "25", mass_index, 7, Pane},
    {"Vortex Indicator", "14", vortex, 8, Pane},
    {"Aroon", "25", aroon, 9, Pane},
    {"Aroon Oscillator", "25", aroon_oscillator, 10, Pane},
    {"ADX", "14", adx, 11, Pane},
    {"Plus DI", "14", plus_di, 12, Pane},
    {"Minus DI", "14", minus_di, 13, Pane},
    {"DX", "14", dx, 0, Pane},
    {"ADXR", "14", adx_rating, 1, Pane},
    {"DPO", "20", detrended_price_oscillator, 2, Pane},
    {"Qstick", "14", qstick, 3, Pane},
    {"IMI", "14", intraday_momentum_index, 4, Pane},
    {"Random Walk Index", "14", random_walk_index, 5, Pane},
    {"Swing Index", "", swing_index, 6, Pane},
    {"Accumulative Swing Index", "", accumulative_swing_index, 7, Pane},
    {"Gator Oscillator", "", gator_oscillator, 8, Pane, kHistogram},
    {"Projection Oscillator", "14", projection_oscillator, 9, Pane},

    // Volume
    {"Volume", "", volume, 10, Pane, kHistogram},
    {"Volume MA", "20", volume_ma, 11, Pane},
    {"OBV", "", on_balance_volume, 0, Pane},
    {"Price Volume Trend", "", price_volume_trend, 1, Pane},
    {"A/D Line", "", accumulation_distribution, 2, Pane},
    {"Chaikin Oscillator", "3,10", chaikin_oscillator, 3, Pane},
    {"Chaikin Money Flow", "20", chaikin_money_flow, 4, Pane},
    {"MFI", "14", money_flow_index, 5, Pane},
    {"Volume Oscillator", "5,34", volume_oscillator, 6, Pane},
    {"PVO", "12,26", percentage_volume_oscillator, 7, Pane},
    {"Volume ROC", "12", volume_rate_of_change, 8, Pane},
    {"NVI", "", negative_volume_index, 9, Pane},
    {"PVI", "", positive_volume_index, 10, Pane},
    {"Klinger Oscillator", "", klinger_oscillator, 11, Pane},
    {"Twiggs Money Flow", "21", twiggs_money_flow, 12, Pane},
    {"Williams A/D", "", williams_accumulation_distribution, 13, Pane},
    {"Intraday Intensity", "21", intraday_intensity, 0, Pane},
    {"Accumulation Percent", "", accumulation_percent, 1, Pane},
    {"Demand Index", "20", demand_index, 2, Pane},
    {"Trade Volume Index", "", on_balance_volume, 3, Pane},

    // Volatility, statistics and regression
    {"ATR", "14", average_true_range, 0, Pane},
    {"NATR", "14", normalized_atr, 1, Pane},
    {"True Range", "", true_range_line, 2, Pane},
    {"Standard Deviation", "20", standard_deviation, 3, Pane},
    {"Variance", "20", variance, 4, Pane},
    {"Historical Volatility", "20", historical_volatility, 5, Pane},
    {"Chaikin Volatility", "10,10", chaikin_volatility, 6, Pane},
    {"Ulcer Index", "14", ulcer_index, 7, Pane},
    {"Choppiness Index", "14", choppiness_index, 8, Pane},
    {"Relative Volatility Index", "10", relative_volatility_index, 9, Pane},
    {"Parkinson Volatility", "20", parkinson_volatility, 10, Pane},
    {"Garman-Klass Volatility", "20", garman_klass_volatility, 11, Pane},
    {"Rogers-Satchell Volatility", "20", rogers_satchell_volatility, 12, Pane},
    {"Yang-Zhang Volatility", "20", yang_zhang_volatility, 13, Pane},
    {"Market Thermometer", "22", market_thermometer, 0, Pane},
    {"Standard Error", "20", standard_error, 1, Pane},
    {"Mean Deviation", "20", mean_deviation, 2, Pane},
    {"Skewness", "20", skewness, 3, Pane},
    {"Kurtosis", "20", kurtosis, 4, Pane},
    {"Z-Score", "20", z_score, 5, Pane},
    {"Linear Regression Slope", "20", regression_slope, 6, Pane},
    {"Linear Regression Intercept", "20", regression_intercept, 7, Pane},
    {"Linear Regression Angle", "20", regression_angle, 8, Pane},
    {"R-Squared", "20", r_squared, 9, Pane},
    {"TSF", "20", time_series_forecast, 10, Overlay},
    {"Forecast Oscillator", "20", forecast_oscillator, 11, Pane},

    // Cycles
    {"HT DC Period", "", ht_dc_period, 12, Pane},
    {"HT DC Phase", "", ht_dc_phase, 13, Pane},
    {"HT Phasor", "", ht_phasor, 0, Pane},
    {"HT Sine", "", ht_sine, 1, Pane},
    {"HT Trend Mode", "", ht_trend_mode, 2, Pane},
    {"HT Trendline", "", ht_trendline, 3, Overlay},
    {"MAMA", "0.5,0.05", mama, 4, Overlay},
    {"FAMA", "0.5,0.05", fama, 5, Overlay},
    {"Cyber Cycle", "0.07", cyber_cycle, 6, Pane},
    {"CG Oscillator", "10", center_of_gravity, 7, Pane},
    {"Ehlers Stochastic", "14", ehlers_stochastic, 8, Pane},
    {"Roofing Filter", "", roofing_filter, 9, Pane},
    {"Band-Pass Filter", "20,0.3", band_pass_filter, 10, Pane},
    {"High-Pass Filter", "48", high_pass_filter, 11, Pane},
    {"Squeeze Momentum", "20", squeeze_momentum, 12, Pane, kHistogram},
    {"WaveTrend", "", wave_trend, 13, Pane},
    {"PMO", "", price_momentum_oscillator, 0, Pane},

    // Candlestick patterns
    {"Doji", "", pattern<doji>, 0, Markers},
    {"Dragonfly Doji", "", pattern<dragonfly_doji>, 1, Markers},
    {"Gravestone Doji", "", pattern<gravestone_doji>, 2, Markers},
    {"Long Legged Doji", "", pattern<long_legged_doji>, 3, Markers},
    {"Rickshaw Man", "", pattern<rickshaw_man>, 4, Markers},
    {"High Wave", "", pattern<high_wave>, 5, Markers},
    {"Spinning Top", "", pattern<spinning_top>, 6, Markers},
    {"Hammer", "", pattern<hammer>, 7, Markers},
    {"Takuri", "", pattern<takuri>, 8, Markers},
    {"Inverted Hammer", "", pattern<inverted_hammer>, 9, Markers},
    {"Shooting Star", "", pattern<shooting_star>, 10, Markers},
    {"Hanging Man", "", pattern<hanging_man>, 11, Markers},
    {"Engulfing", "", pattern<engulfing>, 12, Markers},
    {"Harami", "", pattern<harami>, 13, Markers},
    {"Harami Cross", "", pattern<harami_cross>, 0, Markers},
    {"Homing Pigeon", "", pattern<homing_pigeon>, 1, Markers},
    {"Piercing Line", "", pattern<piercing_line>, 2, Markers},
    {"Dark Cloud Cover", "", pattern<dark_cloud_cover>, 3, Markers},
    {"Thrusting", "", pattern<thrusting>, 4, Markers},
    {"In-Neck", "", pattern<in_neck>, 5, Markers},
    {"On-Neck", "", pattern<on_neck>, 6, Markers},
    {"Counterattack", "", pattern<counterattack>, 7, Markers},
    {"Separating Lines", "", pattern<separating_lines>, 8, Markers},
    {"Matching Low", "", pattern<matching_low>, 9, Markers},
    {"Belt Hold", "", pattern<belt_hold>, 10, Markers},
    {"Marubozu", "", pattern<marubozu>, 11, Markers},
    {"Closing Marubozu", "", pattern<closing_marubozu>, 12, Markers},
    {"Long Line", "", pattern<long_line>, 13, Markers},
    {"Short Line", "", pattern<short_line>, 0, Markers},
    {"Doji Star", "", pattern<doji_star>, 1, Markers},
    {"Morning Star", "", pattern<morning_star>, 2, Markers},
    {"Morning Doji Star", "", pattern<morning_doji_star>, 3, Markers},
    {"Evening Star", "", pattern<evening_star>, 4, Markers},
    {"Evening Doji Star", "", pattern<evening_doji_star>, 5, Markers},
    {"Abandoned Baby", "", pattern<abandoned_baby>, 6, Markers},
    {"Three White Soldiers", "", pattern<three_white_soldiers>, 7, Markers},
    {"Three Black Crows", "", pattern<three_black_crows>, 8, Markers},
    {"Identical Three Crows", "", pattern<identical_three_crows>, 9, Markers},
    {"Two Crows", "", pattern<two_crows>, 10, Markers},
    {"Upside Gap Two Crows", "", pattern<upside_gap_two_crows>, 11, Markers},
    {"Advance Block", "", pattern<advance_block>, 12, Markers},
    {"Stalled Pattern", "", pattern<stalled_pattern>, 13, Markers},
    {"Three Inside", "", pattern<three_inside>, 0, Markers},
    {"Three Outside", "", pattern<three_outside>, 1, Markers},
    {"Three Line Strike", "", pattern<three_line_strike>, 2, Markers},
    {"Three Stars In The South", "", pattern<three_stars_in_the_south>, 3, Markers},
    {"Concealing Baby Swallow", "", pattern<concealing_baby_swallow>, 4, Markers},
    {"Ladder Bottom", "", pattern<ladder_bottom>, 5, Markers},
    {"Breakaway", "", pattern<breakaway>, 6, Markers},
    {"Mat Hold", "", pattern<mat_hold>, 7, Markers},
    {"Rising/Falling Three Methods", "", pattern<three_methods>, 8, Markers},
    {"Kicking", "", pattern<kicking>, 9, Markers},
    {"Kicking By Length", "", pattern<kicking_by_length>, 10, Markers},
    {"Tasuki Gap", "", pattern<tasuki_gap>, 11, Markers},
    {"Gap Side Side White", "", pattern<gap_side_side_white>, 12, Markers},
    {"X Side Gap Three Methods", "", pattern<x_side_gap_three_methods>, 13, Markers},
    {"Hikkake", "", pattern<hikkake>, 0, Markers},
    {"Hikkake Modified", "", pattern<hikkake_modified>, 1, Markers},
    {"Tristar", "", pattern<tristar>, 2, Markers},
    {"Unique Three River", "", pattern<unique_three_river>, 3, Markers},
    {"Stick Sandwich", "", pattern<stick_sandwich>, 4, Markers},
    {"Inside Bar", "", pattern<inside_bar>, 5, Markers},
    {"Outside Bar", "", pattern<outside_bar>, 6, Markers},
    {"Pin Bar", "", pattern<pin_bar>, 7, Markers},
    {"NR7", "", pattern<narrowest_of_seven>, 8, Markers},
    {"Gap", "", pattern<gap>, 9, Markers},

    // Further trend-strength, stop and extreme indicators
    {"VHF", "28", vertical_horizontal_filter, 0, Pane},
    {"Disparity Index", "14", disparity_index, 1, Pane},
    {"ATR Trailing Stop", "14,3", atr_trailing_stop, 3, Overlay},
    {"Polarized Fractal Efficiency", "14", polarized_fractal_efficiency, 4, Pane},
    {"Efficiency Ratio", "10", efficiency_ratio, 5, Pane},
    {"Trend Intensity Index", "30", trend_intensity_index, 6, Pane},
    {"Rolling Sum", "14", sum_of_closes, 7, Pane},
    {"Highest High", "20", highest_high, 8, Overlay},
    {"Lowest Low", "20", lowest_low, 9, Overlay},
};

// Stops the build when a row is lost or added unnoticed, for instance in a merge, so adding or
// removing an indicator means changing this number too. It checks the count and nothing else:
// swapped rows or a repeated name would still compile. A repeated name matters because the lookup
// below stops at the first match, which would leave the later row reachable by position but not by
// name.
static_assert(std::size(kRows) == 250);

}  // namespace

// The span is a view of kRows and copies nothing; since kRows sits in an unnamed namespace, other
// source files reach the rows through this object. constinit makes the compiler reject any
// initialiser that would have to run at startup. Static objects in other source files can
// therefore read the table in their own constructors, whatever order those run in. The element
// type is const, so holders of the span cannot edit a row through it.
constinit const std::span<const IndicatorDef> INDICATOR_TABLE = kRows;

// Returns the row with exactly this name, or null if there is none, so callers must test the
// result before using it. Case, spaces and punctuation count: "SMA" is found, "sma" is not, and
// "Z-Score" needs its hyphen. The pointer refers to the static table itself, so it stays valid for
// the whole run, must not be freed, and compares equal between two lookups of the same name.
const IndicatorDef* find_indicator(std::string_view name) {
    // A linear scan, because the rows are grouped by kind and not sorted by name; a binary search
    // would miss entries. An unknown name costs a comparison with each of the 250 rows, so code
    // that needs a row repeatedly does better to keep the pointer than to look it up again.
    const auto row = std::ranges::find(INDICATOR_TABLE, name, &IndicatorDef::name);
    // The end test has to come first, as the end iterator must not be dereferenced. The span's
    // iterator need not be a plain pointer, hence the step through &* to get one.
    return row != INDICATOR_TABLE.end() ? &*row : nullptr;
}

// Position i in the result belongs to row i of the table: the first name is "SMA", the second
// "EMA". Inserting a row in the middle therefore shifts the positions after it, which matters to
// anyone who stores an index instead of a name. Each call builds a new vector that the caller
// owns, while the characters its views refer to stay in static storage.
std::vector<std::string_view> indicator_names() {
    // The vector starts at full size because the transform assigns to existing elements and never
    // appends. Merely reserving the space would leave it without elements to assign to.
    std::vector<std::string_view> names(INDICATOR_TABLE.size());
    // The member pointer is the operation here: invoked on a row, it yields the name, so no lambda
    // is needed.
    std::ranges::transform(INDICATOR_TABLE, names.begin(), &IndicatorDef::name);
    return names;
}

// Picks the colour for series k of an indicator whose row starts at colour base. Neighbouring
// series get neighbouring palette entries, and the count starts over at the end of the palette, so
// any pair of integers gives a valid index as long as the palette is not empty. MACD has base 0,
// so its series k = 0, 1 and 2 ask for entries 0, 1 and 2. For a base near the end, with a palette
// of 14, base 12 and k = 3 add up to 15 and give entry 1.
IndicatorColour series_colour(int base, int k) {
    // The sum wraps in 32 bits, as a caller holding an int expects; the unsigned detour keeps it defined.
    const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(k));
    // The built-in remainder takes the sign of the dividend, so a sum of -1 would index before the
    // start of the palette; a floored one gives the last entry instead. Negative sums also arise
    // from wrapping: the largest int plus 1 becomes -2147483648, which floors to 12 for a palette
    // of 14. The palette size is cast to a signed type because, mixed with an unsigned size, a
    // negative sum would turn into a huge positive number before the division.
    return INDICATOR_PALETTE[floor_mod(sum, static_cast<std::int32_t>(std::size(INDICATOR_PALETTE)))];
}

}  // namespace kestro
