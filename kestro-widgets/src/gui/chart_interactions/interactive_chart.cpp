/*
 * Keeps the view, crosshair, selection, annotations and legend state of a chart and reports
 * changes as event strings. Actions update the state and then go through emit, which tells
 * on_event and returns the same text; an empty result means that the action did not apply or had
 * nothing to change. The view is measured in fractional bars, while the other positions are whole
 * bar indices. Keyboard input is routed to the same methods that other callers use.
 */
#include "kestro/gui/chart_interactions/interactive_chart.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro::chart_interactions {
namespace {

constexpr double kFewestBars = 5.0;
// Both factors multiply the number of visible bars and cancel each other out: 100 bars zoom in to
// 80 and back out to 100.
constexpr double kZoomIn = 0.8;
constexpr double kZoomOut = 1.25;
constexpr double kMiddle = 0.5;
constexpr double kKeyPanBars = 5.0;

// The legend finds a series by its name, so the second of two equal names could not be reached.
bool has_unique_names(const std::vector<ChartSeries>& series) {
    return std::ranges::all_of(
        series, [&](const ChartSeries& one) { return std::ranges::count(series, one.name, &ChartSeries::name) == 1; });
}

ViewWindow whole_view(std::size_t bar_count) {
    // An empty chart still gets a view one bar wide, so the width is not 0.
    return {0.0, std::max(static_cast<double>(bar_count), 1.0)};
}

/// NaN gives `low`.
double confine(double value, double low, double high) {
    return std::min(max_skip_nan(low, value), high);
}

std::string added_event(const Annotation& annotation) {
    return fmt::format("annotation:add:{}@{}", annotation.id, annotation.bar);
}

}  // namespace

InteractiveChart::InteractiveChart(std::vector<ChartSeries> series, std::string title, bool demo_data)
    : series_(std::move(series)), title_(std::move(title)), demo_data_(demo_data) {
    require(!series_.empty(), "chart needs at least one series");
    require(has_unique_names(series_), "series names must be unique");
    // The first series that is not an overlay becomes the primary one. If all are overlays,
    // primary_ keeps its initial value.
    if (const auto found = std::ranges::find(series_, false, &ChartSeries::overlay); found != series_.end()) {
        primary_ = static_cast<std::size_t>(found - series_.begin());
    }
    view_ = whole_view(bar_count());
}

Event InteractiveChart::emit(std::string event) {
    // Callers change the state before they come here, so a handler that reads the chart sees the
    // result of the action.
    on_event(event);
    return event;
}

ViewWindow InteractiveChart::visible_range() const {
    return bar_count() == 0 ? ViewWindow{} : view_;
}

BarRange InteractiveChart::visible_bar_range() const {
    const auto [first, count] = visible_range();
    // The end is exclusive and rounded up, so a bar that is partly in view counts: first 10 and
    // count 4.5 end at 15. It does not pass the last bar.
    return {saturate_cast<std::size_t>(first),
            std::min(saturate_cast<std::size_t>(std::ceil(first + count)), bar_count())};
}

bool InteractiveChart::is_zoomed() const {
    return static_cast<double>(bar_count()) > view_.count;
}

Event InteractiveChart::set_view(double first, double count) {
    const auto total = static_cast<double>(bar_count());
    // The count is settled first, since the furthest start depends on it. With 100 bars, a request
    // for 2 bars from 98 becomes 5 bars from 95. A chart with fewer than 5 bars shows them all.
    view_.count = confine(count, std::min(total, kFewestBars), std::max(total, 1.0));
    view_.first = confine(first, 0.0, std::max(total - view_.count, 0.0));
    return emit(fmt::format("view:{}+{}", format_shortest(view_.first), format_shortest(view_.count)));
}

Event InteractiveChart::pan(double bars) {
    // set_view stops the move at either end of the data, and an event is sent even if the view
    // stayed in place.
    const auto [first, count] = visible_range();
    return set_view(first + bars, count);
}

Event InteractiveChart::zoom(double factor, double anchor) {
    if (factor <= 0.0 || bar_count() == 0) {
        return std::nullopt;
    }
    const auto total = static_cast<double>(bar_count());
    // The count is limited before the shift is worked out, so zooming at the limit does not slide
    // the view. The anchor keeps its place on screen: 100 bars from 0 with factor 0.8 and anchor
    // 0.5 become 80 bars from 10.
    const double count = confine(factor * view_.count, std::min(total, kFewestBars), total);
    return set_view(view_.first + clamp_to(anchor, 0.0, 1.0) * (view_.count - count), count);
}

Event InteractiveChart::reset_view() {
    view_ = whole_view(bar_count());
    return emit("view:reset");
}

std::optional<std::size_t> InteractiveChart::bar_at_fraction(double x) const {
    if (bar_count() == 0) {
        return std::nullopt;
    }
    const double from_centres = clamp_to(x, 0.0, 1.0) * view_.count + view_.first - 0.5;
    const BarRange visible = visible_bar_range();
    // The right edge lies one past the last visible bar, so the result is clamped. In a view of 60
    // bars from 40, x = 0.5 gives bar 70, and x = 1 gives 100, which becomes 99.
    return clamp_to(saturate_cast<std::size_t>(from_centres + 0.5), visible.first, visible.end - 1);
}

Event InteractiveChart::move_crosshair(std::optional<std::size_t> bar) {
    if (bar_count() == 0) {
        return std::nullopt;
    }
    if (bar) {
        const BarRange visible = visible_bar_range();
        // The crosshair is confined only when it is moved; a later change of view leaves it where
        // it was.
        bar = clamp_to(*bar, visible.first, visible.end - 1);
    }
    if (std::exchange(crosshair_, bar) == bar) {
        return std::nullopt;
    }
    return emit(bar ? fmt::format("crosshair:{}", *bar) : "crosshair:off");
}

Event InteractiveChart::step_crosshair(std::int64_t delta) {
    if (crosshair_) {
        // The sum is signed because a step left from bar 0 would wrap round in an unsigned index.
        // The cast back holds it at 0.
        const std::int64_t target = saturating_add(saturate_cast<std::int64_t>(*crosshair_), delta);
        return move_crosshair(saturate_cast<std::size_t>(target));
    }
    const auto [first, end] = visible_bar_range();
    // Without a crosshair the first step only places one in the middle and ignores delta: bars 40
    // to 99 give 69.
    return move_crosshair(first < end ? (first + end - 1) / 2 : 0);
}

Event InteractiveChart::crosshair_at_fraction(double x) {
    return move_crosshair(bar_at_fraction(x));
}

Selection InteractiveChart::between(std::size_t a, std::size_t b) const {
    // At least one bar is needed, or the subtraction wraps round. Callers test for that, except
    // brush_update, which relies on an anchor that brush_begin sets only when there are bars.
    const std::size_t last = bar_count() - 1;
    return {std::min({a, b, last}), std::min(std::max(a, b), last)};
}

Event InteractiveChart::select(Selection range) {
    selection_ = range;
    return emit(fmt::format("select:{}-{}", range.from, range.to));
}

Event InteractiveChart::brush_begin(std::size_t bar) {
    if (bar_count() == 0) {
        return std::nullopt;
    }
    const Selection start = between(bar, bar);
    selection_ = start;
    brush_anchor_ = start.from;
    return emit(fmt::format("brush:begin:{}", start.from));
}

Event InteractiveChart::brush_update(std::size_t bar) {
    if (!brush_anchor_) {
        return std::nullopt;
    }
    const Selection range = between(*brush_anchor_, bar);
    // Dragging within the same bar leaves the range as it is and sends no event.
    return selection_ == range ? std::nullopt : select(range);
}

Event InteractiveChart::brush_end() {
    // The anchor is dropped first, so the drag is over whatever follows. A range of one bar is
    // treated as no selection and cleared; a longer one is reported once more as the final range.
    if (!std::exchange(brush_anchor_, std::nullopt) || !selection_) {
        return std::nullopt;
    }
    return selection_->from == selection_->to ? clear_selection() : select(*selection_);
}

Event InteractiveChart::select_range(std::size_t from, std::size_t to) {
    return bar_count() == 0 ? std::nullopt : select(between(from, to));
}

Event InteractiveChart::clear_selection() {
    if (!selection_) {
        return std::nullopt;
    }
    selection_.reset();
    // Dropping the anchor also ends a drag in progress, so further updates do nothing until the
    // next brush_begin.
    brush_anchor_.reset();
    return emit("select:clear");
}

std::optional<Annotation> InteractiveChart::add_annotation(std::size_t bar, std::optional<std::string> label,
                                                           std::optional<double> price) {
    // There is no bar to mark when the index is past the end or the primary series holds points,
    // and then nothing is added.
    const CsvBar* marked = primary_series().bar_at(bar);
    if (marked == nullptr) {
        return std::nullopt;
    }
    // Removing an annotation does not give its number back, so an old id does not come to mean a
    // newer marker.
    const std::uint64_t id = next_annotation_id_++;
    Annotation added{std::move(label).value_or(fmt::format("Marker {}", id)), id, bar, price.value_or(marked->close)};
    annotations_.push_back(added);
    selected_annotation_ = id;
    emit(added_event(added));
    return added;
}

Event InteractiveChart::remove_annotation(std::uint64_t id) {
    if (std::erase_if(annotations_, [id](const Annotation& annotation) { return annotation.id == id; }) == 0) {
        return std::nullopt;
    }
    // The selection must not keep the id of a removed annotation, or delete_annotation would try
    // that id again and remove nothing.
    if (selected_annotation_ == id) {
        selected_annotation_.reset();
    }
    return emit(fmt::format("annotation:remove:{}", id));
}

Event InteractiveChart::select_annotation(std::uint64_t id) {
    if (std::ranges::find(annotations_, id, &Annotation::id) == annotations_.end()) {
        return std::nullopt;
    }
    selected_annotation_ = id;
    return emit(fmt::format("annotation:select:{}", id));
}

Event InteractiveChart::clear_annotations() {
    if (annotations_.empty()) {
        return std::nullopt;
    }
    annotations_.clear();
    selected_annotation_.reset();
    return emit("annotation:clear");
}

// Picks the selected annotation first, then the one nearest to the given bar or else the
// crosshair, and finally the one added last. A new annotation is selected at once, so deleting
// straight after adding removes it.
Event InteractiveChart::delete_annotation(std::optional<std::size_t> bar) {
    if (annotations_.empty()) {
        return std::nullopt;
    }
    if (selected_annotation_) {
        return remove_annotation(*selected_annotation_);
    }
    const std::optional<std::size_t> near = bar ? bar : crosshair_;
    if (!near) {
        return remove_annotation(annotations_.back().id);
    }
    // The smaller index is taken from the larger because unsigned values cannot go below 0. From
    // bar 14, markers at 10 and 20 are 4 and 6 away, so the first goes; in a tie the one added
    // earlier goes.
    const auto distance = [to = *near](const Annotation& one) { return std::max(one.bar, to) - std::min(one.bar, to); };
    return remove_annotation(std::ranges::min_element(annotations_, {}, distance)->id);
}

Event InteractiveChart::annotate_crosshair() {
    const auto added = crosshair_ ? add_annotation(*crosshair_) : std::nullopt;
    // add_annotation has already sent this event, so the text is only rebuilt for the caller and
    // the handler is not told twice.
    return added ? Event(added_event(*added)) : std::nullopt;
}

Event InteractiveChart::set_series_visible(std::string_view name, bool on) {
    const auto found = std::ranges::find(series_, name, &ChartSeries::name);
    // The exchange stores the new flag and compares the old one, so setting the same state again
    // sends no event.
    if (found == series_.end() || std::exchange(found->visible, on) == on) {
        return std::nullopt;
    }
    return emit(fmt::format("legend:{}:{}", name, on ? "on" : "off"));
}

Event InteractiveChart::toggle_legend(std::string_view name) {
    const auto found = std::ranges::find(series_, name, &ChartSeries::name);
    return found == series_.end() ? std::nullopt : set_series_visible(name, !found->visible);
}

Event InteractiveChart::set_mode(Mode mode) {
    mode_ = mode;
    return emit(mode == Mode::Brush ? "mode:brush" : "mode:pan");
}

Event InteractiveChart::on_key(std::string_view key, bool modifier) {
    if (key == "+" || key == "=" || key == "-") {
        return zoom(key == "-" ? kZoomOut : kZoomIn, kMiddle);
    }
    if (key == "a" || key == "A") {
        return annotate_crosshair();
    }
    if (key == "b" || key == "B") {
        return set_mode(Mode::Brush);
    }
    if (key == "p" || key == "P") {
        return set_mode(Mode::Pan);
    }
    if (key == "r" || key == "R" || key == "Home") {
        return reset_view();
    }
    if (key == "Left" || key == "Right") {
        const int direction = key == "Left" ? -1 : 1;
        // With the modifier the view moves by five bars and the crosshair stays; without it the
        // crosshair moves by one bar.
        return modifier ? pan(direction * kKeyPanBars) : step_crosshair(direction);
    }
    if (key == "Escape") {
        // Escape works in two stages: the first press clears a selection, and the next one hides
        // the crosshair.
        return selection_ ? clear_selection() : move_crosshair(std::nullopt);
    }
    return key == "Delete" ? delete_annotation() : std::nullopt;
}

}  // namespace kestro::chart_interactions
