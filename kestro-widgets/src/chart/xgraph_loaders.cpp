/*
 * Fills the chart from CSV text or files and derives further series from what is loaded. Loaders
 * that need whole bars parse them first and pass them through replace() or append(), while those
 * that need one value per bar go through read_series(). Both paths hand the data and the current
 * line colour to a maker that builds the series, then add the dates as labels and show the full
 * length. A parse failure is returned before the chart is changed. The ratio and spread series
 * work on the first two series already loaded.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "kestro/chart/xgraph.hpp"
#include "kestro/market/ohlcv_csv.hpp"
#include "kestro/market/series_maths.hpp"
#include "kestro/market/transforms.hpp"

namespace kestro {
namespace {

// Each of these gives a function from bars and a colour to a series.

auto as_prices(std::string& name, bool candles) {
    // The name is captured by reference and moved out by the call, so the maker must run while the
    // caller's string is alive and can give the name only once. The same goes for the other makers
    // here.
    return [&name, candles](CsvBars bars, Rgb colour) {
        return GraphSeries::ohlc(std::move(name), colour, csv_ohlc(bars), candles);
    };
}

auto as_candles(std::string& name, auto transform) {
    return [&name, transform](CsvBars bars, Rgb colour) {
        return GraphSeries::ohlc(std::move(name), colour, transform(bars), true);
    };
}

auto as_line(std::string& name, auto transform) {
    return [&name, transform](CsvBars bars, Rgb colour) {
        return GraphSeries::line(std::move(name), colour, transform(bars));
    };
}

// And these the value of each bar and a function from those values and a colour to a series.

Ohlc price_of(const CsvBarView& bar) {
    return {bar.open, bar.high, bar.low, bar.close};
}

auto prices_named(std::string& name, bool candles) {
    return [&name, candles](std::vector<Ohlc> prices, Rgb colour) {
        return GraphSeries::ohlc(std::move(name), colour, std::move(prices), candles);
    };
}

/// Each candle runs from the previous bar's volume to its own.
std::vector<Ohlc> volume_candles(CsvBars bars) {
    std::vector<Ohlc> candles;
    candles.reserve(bars.size());
    for (const CsvBar& bar : bars) {
        // The first bar has no earlier volume and opens at its own, which gives a candle without
        // height. Volumes of 100, 150 and 120 become candles from 100 to 100, 100 to 150 and 150
        // to 120.
        const double open = candles.empty() ? bar.volume : candles.back().close;
        candles.push_back({open, std::max(open, bar.volume), std::min(open, bar.volume), bar.volume});
    }
    return candles;
}

// Gives a copy in either case, so the result stays valid when the chart's series list grows.
std::vector<double> closes_of(const GraphSeries& series) {
    if (!series.has_bars()) {
        return series.values;
    }
    std::vector<double> closes(series.bars.size());
    std::ranges::transform(series.bars, closes.begin(), &Ohlc::close);
    return closes;
}

}  // namespace

template <typename MakeSeries>
XGraph::Loaded XGraph::append(const ParsedBars& bars, MakeSeries make) {
    if (!bars) {
        return failure(bars.error());
    }
    series_mut().push_back(make(*bars, colours.line));
    labels_.reserve(labels_.size() + bars->size());
    for (const CsvBar& bar : *bars) {
        labels_.push_back(bar.date);
    }
    view.show_all(max_series_len());
    // The count is of the bars read, not of the entries in the series, which a transform such as
    // renko_bricks builds for itself.
    return bars->size();
}

template <typename MakeSeries>
XGraph::Loaded XGraph::replace(const ParsedBars& bars, MakeSeries make) {
    // Clearing only after a good parse keeps the old chart on failure. append() then returns the
    // error.
    if (bars) {
        clear();
    }
    return append(bars, make);
}

// The same as `replace` or `append`, for a series made of one value of each bar. The values and dates are read
// straight from the text, since the text and they are the largest things alive at once.
template <typename ValueOf, typename MakeSeries>
XGraph::Loaded XGraph::read_series(std::string_view text, bool replacing, ValueOf value_of, MakeSeries make) {
    // The element type follows from value_of: price_of gives a vector of Ohlc, and a pointer to a
    // member gives that member's type without const or reference.
    std::vector<std::remove_cvref_t<std::invoke_result_t<ValueOf&, const CsvBarView&>>> values;
    std::vector<std::string> dates;
    values.reserve(most_ohlcv_rows(text));
    dates.reserve(values.capacity());
    const auto count = scan_ohlcv_csv(text, [&](const CsvBarView& bar) {
        // std::invoke accepts a plain function such as price_of as well as a pointer to a member
        // such as &CsvBarView::close.
        values.push_back(std::invoke(value_of, bar));
        dates.emplace_back(bar.date);
    });
    // The values go to local vectors during the scan, so an error part of the way through leaves
    // the chart's series and labels as they were.
    if (!count) {
        return failure(count.error());
    }
    if (replacing) {
        clear();
    }
    series_mut().push_back(make(std::move(values), colours.line));
    // With no labels yet the whole vector is taken over. Otherwise the strings are moved onto the
    // end one by one.
    if (labels_.empty()) {
        labels_ = std::move(dates);
    } else {
        labels_.insert(labels_.end(), std::make_move_iterator(dates.begin()), std::make_move_iterator(dates.end()));
    }
    view.show_all(max_series_len());
    return count;
}

Result<> XGraph::load_csv(std::string_view text) {
    // A local copy, since the maker moves the name out and the widget must keep its own.
    std::string series_name = name();
    const Loaded loaded = replace(parse_market_csv(text), as_prices(series_name, true));
    return loaded ? Result<>{} : failure(loaded.error());
}

XGraph::Loaded XGraph::load_ohlcv_csv(std::string name, std::string_view text, bool candles) {
    return read_series(text, true, price_of, prices_named(name, candles));
}

XGraph::Loaded XGraph::load_massive_csv(std::string name, std::string_view text, bool candles, TickerFilter ticker) {
    return replace(parse_massive_csv(text, ticker), as_prices(name, candles));
}

XGraph::Loaded XGraph::load_massive_file(std::string name, const std::string& path, bool candles, TickerFilter ticker) {
    // The qualifier is needed because the member of the same name would hide the free function.
    return replace(kestro::load_massive_file(path, ticker), as_prices(name, candles));
}

XGraph::Loaded XGraph::add_ohlc_csv(std::string name, std::string_view text, bool candles) {
    return read_series(text, false, price_of, prices_named(name, candles));
}

XGraph::Loaded XGraph::add_massive_csv(std::string name, std::string_view text, bool candles, TickerFilter ticker) {
    return append(parse_massive_csv(text, ticker), as_prices(name, candles));
}

XGraph::Loaded XGraph::load_vwap_csv(std::string name, std::string_view text) {
    // The parsed bars are kept in a variable because two series are made from them: the candles
    // first, then the VWAP line over them.
    const ParsedBars bars = parse_ohlcv_csv(text);
    Loaded loaded = replace(bars, as_prices(name, true));
    if (loaded) {
        add_line_series("VWAP", colours.line, cumulative_vwap(*bars));
    }
    return loaded;
}

XGraph::Loaded XGraph::load_renko_csv(std::string name, std::string_view text, std::optional<double> brick_size) {
    const ParsedBars parsed = parse_ohlcv_csv(text);
    // The test is written as a negation so that NaN, which fails every comparison, is refused
    // along with zero, negative and infinite sizes. A failed parse skips it and is reported by
    // replace().
    if (parsed && brick_size && !(*brick_size > 0 && std::isfinite(*brick_size))) {
        return failure("renko brick size must be a positive finite number");
    }
    return replace(parsed, as_candles(name, [=](CsvBars bars) {
                       // Without a given size a brick is 1% of the first close, but at least 0.01:
                       // a close of 250 gives 2.5, and a close of 0.5 gives 0.01 instead of 0.005.
                       // The default is worked out even when a size is given, so there must be a
                       // first bar.
                       return renko_bricks(bars, brick_size.value_or(std::max(bars.front().close * 0.01, 0.01)));
                   }));
}

XGraph::Loaded XGraph::load_heikin_ashi_csv(std::string name, std::string_view text) {
    return replace(parse_ohlcv_csv(text), as_candles(name, heikin_ashi));
}

XGraph::Loaded XGraph::load_volume_candles_csv(std::string name, std::string_view text) {
    return replace(parse_ohlcv_csv(text), as_candles(name, volume_candles));
}

XGraph::Loaded XGraph::load_volume_bars_csv(std::string name, std::string_view text) {
    return read_series(text, true, &CsvBarView::volume, [&name](std::vector<double> volumes, Rgb colour) {
        return GraphSeries::histogram(std::move(name), colour, std::move(volumes));
    });
}

XGraph::Loaded XGraph::load_volume_profile_csv(std::string name, std::string_view text, std::size_t bins) {
    const ParsedBars bars = parse_ohlcv_csv(text);
    if (!bars) {
        return failure(bars.error());
    }
    VolumeProfile profile = volume_profile(*bars, bins);
    set_line_series(std::move(name), std::move(profile.volumes), std::move(profile.labels));
    // set_line_series() has just cleared the chart, so the profile is series 0 and can be turned
    // from a line into columns. Its labels come from the profile, not from the dates.
    set_series_kind(0, SeriesKind::Histogram);
    return bars->size();
}

XGraph::Loaded XGraph::load_close_line_csv(std::string name, std::string_view text) {
    return read_series(text, true, &CsvBarView::close, [&name](std::vector<double> closes, Rgb colour) {
        return GraphSeries::line(std::move(name), colour, std::move(closes));
    });
}

XGraph::Loaded XGraph::load_obv_csv(std::string name, std::string_view text) {
    return replace(parse_ohlcv_csv(text), as_line(name, on_balance_volume));
}

XGraph::Loaded XGraph::load_accumulation_distribution_csv(std::string name, std::string_view text) {
    return replace(parse_ohlcv_csv(text), as_line(name, accumulation_distribution));
}

XGraph::Loaded XGraph::load_money_flow_csv(std::string name, std::string_view text) {
    return replace(parse_ohlcv_csv(text), as_line(name, money_flow_volumes));
}

XGraph::Loaded XGraph::load_indexed_csv(std::string name, std::string_view text) {
    const ParsedBars parsed = parse_ohlcv_csv(text);
    // The first close is the base for the whole series, so 0 is refused while the old chart is
    // still in place.
    if (parsed && parsed->front().close == 0) {
        return failure("first close is 0, cannot index to 100");
    }
    return replace(parsed,
                   as_line(name, [](CsvBars bars) { return percent_of_base(csv_closes(bars), bars.front().close); }));
}

Result<std::pair<std::vector<double>, std::vector<double>>> XGraph::two_symbol_closes() const {
    if (series_.size() < 2) {
        return failure(
            "needs two loaded series: load the first symbol with load_ohlcv_csv, the second with add_ohlc_csv");
    }
    return std::pair(closes_of(series_[0]), closes_of(series_[1]));
}

Result<std::size_t> XGraph::add_combined_series(std::string name, Combine combine) {
    const auto closes = two_symbol_closes();
    if (!closes) {
        return failure(closes.error());
    }
    // The new series goes to the end, so the first two stay the inputs: a spread added after a
    // ratio still compares the two loaded symbols.
    add_line_series(std::move(name), colours.line, combine(closes->first, closes->second));
    return series_.back().size();
}

Result<std::size_t> XGraph::add_ratio_series() {
    return add_combined_series("Ratio", series_ratio);
}

Result<std::size_t> XGraph::add_spread_series() {
    return add_combined_series("Spread", series_difference);
}

}  // namespace kestro
