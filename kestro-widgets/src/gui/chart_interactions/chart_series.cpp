/*
 * Builds named chart series from bars or points and reads them by index. A reader asked for the
 * other kind of data, or for an index past the end, gives an empty answer, so callers need not
 * test the kind first.
 */
#include "kestro/gui/chart_interactions/chart_series.hpp"

#include <utility>

#include "kestro/base/misuse.hpp"

namespace kestro::chart_interactions {
namespace {

std::string checked_name(std::string name) {
    require(!name.empty(), "series needs a name");
    return name;
}

}  // namespace

ChartSeries ChartSeries::bars(std::string name, Bars bars, std::uint64_t colour) {
    return {.data = std::move(bars), .name = checked_name(std::move(name)), .colour = colour};
}

ChartSeries ChartSeries::points(std::string name, Points values, std::uint64_t colour) {
    return {.data = std::move(values), .name = checked_name(std::move(name)), .colour = colour, .overlay = true};
}

std::size_t ChartSeries::size() const {
    return std::visit([](const auto& list) { return list.size(); }, data);
}

// The pointer leads into the series' own list, so it must not outlive that list or a change that
// moves its elements.
const CsvBar* ChartSeries::bar_at(std::size_t index) const {
    const Bars* list = std::get_if<Bars>(&data);
    return list != nullptr && index < list->size() ? &(*list)[index] : nullptr;
}

std::optional<double> ChartSeries::point_at(std::size_t index) const {
    const Points* list = std::get_if<Points>(&data);
    return list != nullptr && index < list->size() ? (*list)[index] : std::nullopt;
}

}  // namespace kestro::chart_interactions
