// A market chart to explore: view window, crosshair, brushed selection, annotations and legend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kestro/base/change_callback.hpp"
#include "kestro/gui/chart_interactions/chart_series.hpp"

namespace kestro::chart_interactions {

/// What an operation did, such as "view:40+60"; nothing when it did nothing.
using Event = std::optional<std::string>;

enum class Mode { Brush, Pan };

struct ViewWindow {
    double first = 0.0;
    double count = 0.0;

    bool operator==(const ViewWindow&) const = default;
};

struct BarRange {
    std::size_t first = 0;
    std::size_t end = 0;  ///< one past the last

    bool contains(std::size_t bar) const { return first <= bar && bar < end; }
    bool operator==(const BarRange&) const = default;
};

/// Includes both ends.
struct Selection {
    std::size_t from = 0;
    std::size_t to = 0;

    bool operator==(const Selection&) const = default;
};

struct ValueRange {
    double low = 0.0;
    double high = 1.0;

    bool operator==(const ValueRange&) const = default;
};

struct Annotation {
    std::string label;
    std::uint64_t id = 0;
    std::size_t bar = 0;
    double price = 0.0;

    bool operator==(const Annotation&) const = default;
};

struct SelectionStats {
    std::string first_date;
    std::string last_date;
    std::size_t from = 0;
    std::size_t to = 0;
    std::size_t count = 0;
    double first_open = 0.0;
    double last_close = 0.0;
    double change = 0.0;
    double change_percent = 0.0;
    double high = 0.0;
    double low = 0.0;
    double volume = 0.0;
};

struct ReadoutRow {
    std::string date;
    std::vector<std::pair<std::string, double>> overlay_values;  ///< by series name
    std::size_t bar = 0;
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double change = 0.0;
    double change_percent = 0.0;
    double volume = 0.0;
    bool up = false;
};

struct LegendEntry {
    std::string name;
    bool overlay = false;
    bool visible = true;
    std::uint64_t colour = 0;
};

/// Bar indices count in the primary series: the first that is no overlay, or else the first.
class InteractiveChart {
public:
    /// Needs at least one series, and no two of one name.
    InteractiveChart(std::vector<ChartSeries> series, std::string title, bool demo_data = false);

    /// Hears every event, except those that it causes itself.
    ChangeCallback<const std::string&> on_event;

    const std::vector<ChartSeries>& series() const { return series_; }
    const ChartSeries& primary_series() const { return series_[primary_]; }
    const std::string& title() const { return title_; }
    bool demo_data() const { return demo_data_; }
    Mode mode() const { return mode_; }

    std::size_t bar_count() const { return primary_series().size(); }
    const CsvBar* bar(std::size_t index) const { return primary_series().bar_at(index); }

    /// The bar's date, or the index where there is no bar.
    std::string bar_label(std::size_t index) const;

    // View
    ViewWindow visible_range() const;
    BarRange visible_bar_range() const;
    bool is_zoomed() const;

    /// What the visible series span in the window, padded by 6 % at each end.
    ValueRange value_range() const;

    /// Keeps the window inside the data and at least five bars wide.
    Event set_view(double first, double count);
    Event pan(double bars);

    /// Scales the number of visible bars; the bar at the fraction `anchor` of the window stays in place.
    Event zoom(double factor, double anchor);
    Event reset_view();

    // Crosshair
    std::optional<std::size_t> crosshair() const { return crosshair_; }

    /// `x` is a fraction of the plot's width.
    std::optional<std::size_t> bar_at_fraction(double x) const;

    /// Clamps the bar into the window; nothing hides the crosshair.
    Event move_crosshair(std::optional<std::size_t> bar);

    /// A hidden crosshair appears in the middle of the window.
    Event step_crosshair(std::int64_t delta);
    Event crosshair_at_fraction(double x);

    /// Of the given bar, else the crosshair's, else the last visible one.
    std::optional<ReadoutRow> readout_row(std::optional<std::size_t> bar = {}) const;
    std::string readout_text(std::optional<std::size_t> bar = {}) const;

    // Selection
    std::optional<Selection> selection() const { return selection_; }
    std::optional<std::size_t> brush_anchor() const { return brush_anchor_; }
    std::optional<SelectionStats> selection_stats() const;
    std::string selection_summary() const;
    std::string selection_text() const { return selection_summary(); }

    Event brush_begin(std::size_t bar);
    Event brush_update(std::size_t bar);

    /// A brush over a single bar selects nothing.
    Event brush_end();
    Event select_range(std::size_t from, std::size_t to);
    Event clear_selection();

    // Annotations
    const std::vector<Annotation>& annotations() const { return annotations_; }
    std::optional<std::uint64_t> selected_annotation() const { return selected_annotation_; }

    /// Selects the new annotation. By default it is called "Marker" and its id, and sits at the bar's close.
    std::optional<Annotation> add_annotation(std::size_t bar, std::optional<std::string> label = {},
                                             std::optional<double> price = {});
    Event remove_annotation(std::uint64_t id);
    Event select_annotation(std::uint64_t id);
    Event clear_annotations();

    /// Removes the selected annotation, else the one nearest to the bar or the crosshair, else the last.
    Event delete_annotation(std::optional<std::size_t> bar = {});

    // Legend
    std::vector<const ChartSeries*> visible_series() const;
    std::vector<LegendEntry> legend_entries() const;
    Event set_series_visible(std::string_view name, bool on);
    Event toggle_legend(std::string_view name);

    /// Takes an X key name or one character. The modifier makes Left and Right pan.
    Event on_key(std::string_view key, bool modifier = false);

private:
    Event emit(std::string event);
    Event select(Selection range);
    Event set_mode(Mode mode);
    Event annotate_crosshair();
    Selection between(std::size_t a, std::size_t b) const;

    std::vector<ChartSeries> series_;
    std::size_t primary_ = 0;
    std::string title_;
    bool demo_data_ = false;
    Mode mode_ = Mode::Brush;
    ViewWindow view_;
    std::optional<std::size_t> crosshair_;
    std::optional<Selection> selection_;
    std::optional<std::size_t> brush_anchor_;
    std::vector<Annotation> annotations_;
    std::optional<std::uint64_t> selected_annotation_;
    std::uint64_t next_annotation_id_ = 1;
};

}  // namespace kestro::chart_interactions
