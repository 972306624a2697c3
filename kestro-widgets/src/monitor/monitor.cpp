#include "kestro/monitor/monitor.hpp"

#include <algorithm>
#include <utility>

#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/faces.hpp"
#include "kestro/paint/geometry.hpp"

#include "monitor/layout.hpp"
#include "monitor/looks.hpp"

namespace kestro {
namespace {

using namespace monitor;

constexpr std::size_t kProcessRowLimit = 12;

struct Look {
    std::string_view base_name;
    void (*paint)(const Sheet&, const MonitorWidget&);
};

/// In the order of `MonitorKind`.
// clang-format off
constexpr Look kLooks[]{
    {"ArcGauge", paint_arc_gauge},
    {"CoreGrid", paint_core_grid},
    {"DonutGauge", paint_donut_gauge},
    {"HistoryGraph", paint_history_graph},
    {"LoadBadge", paint_load_badge},
    {"MonitorButton", paint_monitor_button},
    {"MonitorGrid", paint_monitor_grid},
    {"NetGraph", paint_net_graph},
    {"ProcessList", paint_process_list},
    {"StackBar", paint_stack_bar},
    {"SysBox", paint_sys_box},
    {"Tachometer", paint_tachometer},
    {"TempHistory", paint_temp_history},
    {"UsageBar", paint_usage_bar},
    {"VerticalBar", paint_vertical_bar},
};
// clang-format on

ProcessColumn column_at(const Rect& box, int x) {
    if (x < box.x + kNameColumnLeft) {
        return ProcessColumn::Pid;
    }
    if (x < box.right() - kCpuColumnRight) {
        return ProcessColumn::Name;
    }
    return x < box.right() - kMemoryColumnRight ? ProcessColumn::Cpu : ProcessColumn::Memory;
}

}  // namespace

MonitorWidget::MonitorWidget(std::string name, std::string base_name, const Rect& bounds, ProbeHost host)
    : ActivatableWidget(std::move(name), std::move(base_name), bounds), host_(std::move(host)) {
    refuse_nan_bounds();
    if (const Look* look = std::ranges::find(kLooks, this->base_name(), &Look::base_name); look != std::end(kLooks)) {
        kind_ = static_cast<MonitorKind>(look - kLooks);
        seed();
    }
}

void MonitorWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    const Rect box = bounds();
    draw_panel(painter, style, box.x, box.y, box.right(), box.bottom());
    if (kind_) {
        kLooks[std::to_underlying(*kind_)].paint({painter, style, box}, *this);
    } else {
        draw_text_centered(painter, style, box.x, box.y, box.right(), box.bottom(), base_name());
    }
}

bool MonitorWidget::mouse_press(int x, int y, int button) {
    if (kind_ == MonitorKind::ProcessList) {
        if (!contains(x, y) || !is_enabled()) {
            return false;
        }
        press_process_list(x, y);
        return true;
    }
    const bool taken = ActivatableWidget::mouse_press(x, y, button);
    if (taken && kind_ == MonitorKind::MonitorGrid) {
        const auto cell = CellGrid::square(bounds(), services.size()).index_at(x, y);
        selection = cell < services.size() ? cell : std::nullopt;
    }
    return taken;
}

void MonitorWidget::press_process_list(int x, int y) {
    set_focused(true);
    const int below_header = y - base().y - kProcessHeaderHeight;
    if (below_header < 0) {
        sort_processes_by(column_at(bounds(), x));
    } else if (const auto row = static_cast<std::size_t>(below_header / kProcessRowHeight); row < processes.size()) {
        selection = row;
    }
}

bool MonitorWidget::mouse_release(int x, int y, int button) {
    const auto tile = kind_ == MonitorKind::MonitorGrid ? std::exchange(selection, std::nullopt) : std::nullopt;
    if (!ActivatableWidget::mouse_release(x, y, button)) {
        return false;
    }
    if (kind_ == MonitorKind::MonitorButton) {
        probe_services();
    } else if (tile && *tile < services.size()) {
        probe(services[*tile]);
        last_probe = Clock::now();
    }
    return true;
}

bool MonitorWidget::mouse_move(int x, int y) {
    base_mut().hovered = contains(x, y);
    return false;
}

bool MonitorWidget::key_press(NavKey key, std::optional<char> ch) {
    const bool has_tiles = kind_ == MonitorKind::MonitorGrid || kind_ == MonitorKind::MonitorButton;
    const bool activated = ActivatableWidget::key_press(key, ch);
    if (activated && has_tiles) {
        probe_services();
    }
    return activated;
}

void MonitorWidget::set_value(double value) {
    Widget::set_value(value);
    peak = max_skip_nan(peak, base().value);
}

double MonitorWidget::gauge_fraction() const {
    return value_fraction(value(), min(), max());
}

void MonitorWidget::push_row_sample(std::size_t index, double value) {
    if (index < series.size()) {
        series[index].push(value);
    }
}

void MonitorWidget::push_samples(std::span<const double> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        push_row_sample(i, values[i]);
    }
}

bool MonitorWidget::is_above_threshold() const {
    return !series.empty() && series.front().last() > alarm_threshold;
}

double MonitorWidget::segments_total() const {
    double total = 0;
    for (const StackSegment& segment : segments) {
        total += segment.value;
    }
    return total;
}

bool MonitorWidget::set_service(std::string label, ServiceProbe probe) {
    services = {{std::move(label), std::move(probe)}};
    return probe_services();
}

bool MonitorWidget::probe(ServiceTile& tile) {
    ServiceStatus status = tile.probe.check(host_);
    const bool changed = status.state != tile.state || status.detail != tile.detail;
    tile.state = status.state;
    tile.detail = std::move(status.detail);
    return changed;
}

bool MonitorWidget::probe_services() {
    bool changed = false;
    for (ServiceTile& tile : services) {
        changed |= probe(tile);
    }
    last_probe = Clock::now();
    return changed;
}

bool MonitorWidget::poll_services(Clock::time_point now) {
    const bool due = !last_probe || now >= deadline_after(static_cast<double>(probe_interval_secs), *last_probe);
    return due && probe_services();
}

std::string MonitorWidget::service_summary() const {
    if (services.empty()) {
        return "UNKNOWN";
    }
    return std::string(service_state_word(services.front().state)) + ": " + services.front().detail;
}

std::size_t MonitorWidget::refresh_processes() {
    if (auto rows = scan_processes(kProcessRowLimit, host_); !rows.empty()) {
        processes = std::move(rows);
        resort_processes();
    }
    return processes.size();
}

void MonitorWidget::sort_processes_by(ProcessColumn column) {
    sort_descending = column == sort_column ? !sort_descending : column >= ProcessColumn::Cpu;
    sort_column = column;
    resort_processes();
}

Rgb MonitorWidget::load_color(double load, double cores) {
    // A load that is not a number counts as full.
    return theme_remap(status_color(min_skip_nan(load / max_skip_nan(cores, 1.0), 1.0), 0.7, 1.0));
}

Rgb MonitorWidget::service_state_color(ServiceState state) {
    if (state == ServiceState::Up || state == ServiceState::Down) {
        return theme_remap(state == ServiceState::Up ? kGreen : kRed);
    }
    return muted_color();
}

std::optional<PackedRgb> series_color_for(std::span<const std::string> names, std::span<const PackedRgb> colors,
                                          std::string_view name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    return index < std::min(names.size(), colors.size()) ? std::optional(colors[index]) : std::nullopt;
}

}  // namespace kestro
