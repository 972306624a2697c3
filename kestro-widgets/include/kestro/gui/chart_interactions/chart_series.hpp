// One named series of an interactive chart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kestro/market/csv_bar.hpp"

namespace kestro::chart_interactions {

struct ChartSeries {
    using Bars = std::vector<CsvBar>;
    using Points = std::vector<std::optional<double>>;  ///< one for each bar; nothing is a gap

    std::variant<Bars, Points> data;
    std::string name;
    std::uint64_t colour = 0;  ///< an index, which the drawing gives its meaning
    bool overlay = false;
    bool visible = true;

    // The name must not be empty. Points are an overlay.
    static ChartSeries bars(std::string name, Bars bars, std::uint64_t colour);
    static ChartSeries points(std::string name, Points values, std::uint64_t colour);

    std::size_t size() const;

    /// Null past the end, and for points.
    const CsvBar* bar_at(std::size_t index) const;

    /// Nothing past the end, in a gap, and for bars.
    std::optional<double> point_at(std::size_t index) const;
};

}  // namespace kestro::chart_interactions
