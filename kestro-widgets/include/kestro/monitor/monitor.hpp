// System monitors: histories, gauges, a process table and service tiles.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kestro/base/deadline.hpp"
#include "kestro/monitor/history.hpp"
#include "kestro/monitor/probes.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

enum class MonitorKind {
    ArcGauge,
    CoreGrid,
    DonutGauge,
    HistoryGraph,
    LoadBadge,
    MonitorButton,
    MonitorGrid,
    NetGraph,
    ProcessList,
    StackBar,
    SysBox,
    Tachometer,
    TempHistory,
    UsageBar,
    VerticalBar,
};

struct StackSegment {
    std::string label;
    double value = 0.0;
    Rgb color;
};

/// The base name chooses the kind, which starts with demonstration data or with what the probes report. Nothing
/// samples by itself: the application feeds the widget, through its operations or its fields.
class MonitorWidget : public ActivatableWidget {
public:
    MonitorWidget(std::string name, std::string base_name, const Rect& bounds, ProbeHost host = {});

    Archetype archetype() const override { return Archetype::Monitor; }
    /// Nothing for an unknown base name.
    std::optional<MonitorKind> kind() const { return kind_; }

    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override;
    bool mouse_move(int x, int y) override;
    bool key_press(NavKey key, std::optional<char> ch) override;

    /// Also raises the peak.
    void set_value(double value) override;
    void set_gauge_value(double value) { set_value(value); }
    double gauge_fraction() const;

    // Samples for histories that do not exist are dropped.
    void push_sample(double value) { push_row_sample(0, value); }
    void push_row_sample(std::size_t index, double value);
    void push_samples(std::span<const double> values);
    /// Of the first history's latest sample.
    bool is_above_threshold() const;

    void set_segments(std::vector<StackSegment> parts) { segments = std::move(parts); }
    double segments_total() const;

    // These three tell whether the state or the detail of any tile changed.
    /// Replaces all tiles by one, and probes it.
    bool set_service(std::string label, ServiceProbe probe);
    bool probe_services();
    /// Probes only when `probe_interval_secs` have passed since the last time.
    bool poll_services(Clock::time_point now = Clock::now());

    /// The first tile's state and detail.
    std::string service_summary() const;

    /// Keeps the rows it has when it finds none. Returns their number.
    std::size_t refresh_processes();
    /// The current column changes direction. Another starts with its smallest id or name, or its largest figure.
    void sort_processes_by(ProcessColumn column);
    void resort_processes() { sort_process_rows(processes, sort_column, sort_descending); }

    static Rgb load_color(double load, double cores);
    static Rgb service_state_color(ServiceState state);

    std::string title;  ///< of a SysBox
    std::string unit;
    double peak = -kInfinity;
    double alarm_threshold = 80.0;
    double redline = 0.8;  ///< the fraction of a tachometer's scale at which it turns red
    std::vector<MetricHistory> series;
    double history_window = 60.0;  ///< how many of the latest samples a chart shows
    std::vector<StackSegment> segments;
    std::vector<ProcessSample> processes;
    ProcessColumn sort_column = ProcessColumn::Cpu;
    bool sort_descending = true;
    std::vector<ServiceTile> services;
    std::optional<std::size_t> selection;  ///< the selected process row, or the tile being pressed
    std::optional<Clock::time_point> last_probe;
    std::uint64_t probe_interval_secs = 2;
    LoadInfo load;
    double net_rx_total = 0.0;  ///< bytes
    double net_tx_total = 0.0;

private:
    void seed();
    void press_process_list(int x, int y);
    bool probe(ServiceTile& tile);

    std::optional<MonitorKind> kind_;
    ProbeHost host_;
};

inline std::unique_ptr<MonitorWidget> new_monitor_widget(std::string name, std::string base_name, const Rect& bounds) {
    return std::make_unique<MonitorWidget>(std::move(name), std::move(base_name), bounds);
}

/// Appends an empty history in the next of the six series colours.
void add_palette_series(MonitorWidget& widget, std::string name);

/// The colour at the position of the first such name; nothing when either list lacks it.
std::optional<PackedRgb> series_color_for(std::span<const std::string> names, std::span<const PackedRgb> colors,
                                          std::string_view name);

}  // namespace kestro
