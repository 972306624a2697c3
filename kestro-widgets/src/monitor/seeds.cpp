/*
 * Fills a monitor widget with content to show, chosen by its kind. Gauges get fixed readings and
 * graphs get computed sine samples, while the load badge and the process list ask the live system
 * first and fall back to fixed figures. The service kinds get probes for sshd. Series and segment
 * colours pass through theme_remap as they are stored. A separate helper adds an empty series in
 * the next palette colour.
 */
#include <algorithm>
#include <cmath>

#include "kestro/monitor/monitor.hpp"
#include "kestro/style/theme.hpp"

#include "monitor/colors.hpp"

namespace kestro {
namespace {

using namespace monitor;

constexpr int kMaxCores = 16;

/// Two sine waves around `base`, whose phases follow the colour.
void add_demo_series(MonitorWidget& widget, std::string name, std::size_t color, double base, double amplitude,
                     int count) {
    MetricHistory& history = widget.series.emplace_back(std::move(name), theme_remap(kSeriesColors[color]));
    const auto phase = static_cast<double>(color + 1);
    for (int i = 0; i < count; ++i) {
        // The weights 0.6 and 0.4 add up to 1, so the wave stays between -1 and 1. Both sines take
        // their offset from the colour, so series of different colours do not move in step.
        const double wave = 0.6 * std::sin(0.31 * i + 0.7 * phase) + 0.4 * std::sin(0.11 * i + 1.3 * phase);
        // With base 420 and amplitude 300 the samples lie between 120 and 720, under an upper
        // bound of 735.
        history.push(clamp_to(wave * amplitude + base, 0.0, std::max(1.05 * amplitude + base, 100.0)));
    }
}

void seed_gauge(MonitorWidget& widget, double value, double peak) {
    widget.base_mut().value = value;
    widget.peak = peak;
}

// An unknown core count becomes 4, and large machines stop at 16 series. The base rises by 3 per
// core, so CPU0 swings around 45 and CPU3 around 54; this keeps cores apart that share a colour,
// and with it a phase, once the palette wraps.
void seed_cores(MonitorWidget& widget) {
    for (int core = 0; core < std::min(available_parallelism().value_or(4), kMaxCores); ++core) {
        const std::size_t color = static_cast<std::size_t>(core) % kSeriesColors.size();
        add_demo_series(widget, "CPU" + std::to_string(core), color, 45 + 3 * core, 30, 48);
    }
}

}  // namespace

// The kind must be set before the call. Series are appended to those the widget already holds, so
// a second call would add them again.
void MonitorWidget::seed() {
    using enum MonitorKind;
    switch (*kind_) {
        case ArcGauge: seed_gauge(*this, 68, 68); break;
        case VerticalBar: seed_gauge(*this, 73, 88); break;
        case CoreGrid: seed_cores(*this); break;
        // The last figure is the uptime in seconds: 274320 is 3 days, 4 hours and 12 minutes.
        case LoadBadge: load = read_load_info(host_).value_or(LoadInfo{0.42, 0.51, 0.47, 274'320}); break;
        case MonitorButton: set_service("sshd", {ServiceProbe::Process{"sshd"}}); break;
        case DonutGauge:
            seed_gauge(*this, 42, 42);
            base_mut().text = "Disk";
            break;
        case UsageBar:
            seed_gauge(*this, 62.5, 62.5);
            base_mut().text = "CPU";
            break;
        case Tachometer:
            base_mut().max = 8000;
            seed_gauge(*this, 3200, 6100);
            unit = "RPM";
            break;
        case SysBox:
            title = "CPU";
            unit = "%";
            seed_gauge(*this, 62, 62);
            add_demo_series(*this, "CPU %", 0, 55, 30, 60);
            break;
        case HistoryGraph:
            add_demo_series(*this, "CPU %", 0, 55, 35, 90);
            add_demo_series(*this, "Memory %", 1, 62, 12, 90);
            break;
        case NetGraph:
            // Leaves headroom for both series: Down reaches at most 720 and Up at most 300.
            base_mut().max = 1000;
            add_demo_series(*this, "Down", 1, 420, 300, 90);
            add_demo_series(*this, "Up", 0, 180, 120, 90);
            net_rx_total = 1.24e9;
            net_tx_total = 3.8e8;
            unit = "KB/s";
            break;
        case TempHistory:
            base_mut().min = 20;
            add_demo_series(*this, "CPU temp °C", 5, 58, 9, 90);
            break;
        case StackBar:
            unit = "GiB";
            segments = {
                {"used", 11.7, theme_remap(kGreen)},
                {"cached", 15.5, theme_remap(kBlue)},
                {"buffers", 1.2, theme_remap(kCyan)},
                {"free", 1.9, theme_remap(kTrack)},
            };
            break;
        case ProcessList:
            if (refresh_processes() == 0) {
                processes = {{"systemd", 0.4, 12.0, 1},
                             {"sshd", 0.2, 8.5, 512},
                             {"Xvfb", 1.8, 64.0, 1024},
                             {"ghost", 3.1, 210.0, 2048}};
            }
            break;
        case MonitorGrid:
            services = {
                {"sshd proc", {ServiceProbe::Process{"sshd"}}},
                {"sshd unit", {ServiceProbe::Unit{"sshd"}}},
                {"sshd :22", {ServiceProbe::Port{22}}},
            };
            // Comes after the assignment, so that the probing starts from these three tiles.
            probe_services();
            break;
    }
}

void add_palette_series(MonitorWidget& widget, std::string name) {
    // The colour index is taken before the entry is added, so the first series gets colour 0.
    widget.series.emplace_back(std::move(name),
                               theme_remap(kSeriesColors[widget.series.size() % kSeriesColors.size()]));
}

}  // namespace kestro
