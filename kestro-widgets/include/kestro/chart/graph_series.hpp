// One series of a chart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kestro/market/ohlc.hpp"
#include "kestro/style/rgb.hpp"

namespace kestro {

enum class SeriesKind : std::uint8_t { Line, OhlcBars, Candles, Histogram };

struct GraphSeries {
    // These take their up and down colours from the current theme.
    static GraphSeries line(std::string name, Rgb colour, std::vector<double> values);
    static GraphSeries histogram(std::string name, Rgb colour, std::vector<double> values);
    static GraphSeries ohlc(std::string name, Rgb colour, std::vector<Ohlc> bars, bool candles);

    std::string name;
    std::vector<double> values;  ///< of a line or a histogram
    std::vector<Ohlc> bars;      ///< of OHLC bars or candles
    Rgb colour;                  ///< when no theme is current
    Rgb up_colour;
    Rgb down_colour;
    SeriesKind kind = SeriesKind::Line;

    bool has_bars() const { return kind == SeriesKind::OhlcBars || kind == SeriesKind::Candles; }
    std::size_t size() const { return has_bars() ? bars.size() : values.size(); }
};

}  // namespace kestro
