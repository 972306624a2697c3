// The looks of the monitor archetype, each painted over the widget's panel.
#pragma once

#include "kestro/monitor/monitor.hpp"

#include "monitor/sheet.hpp"

namespace kestro::monitor {

inline const std::string& or_else(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

// history_charts.cpp
void paint_sys_box(const Sheet& sheet, const MonitorWidget& widget);
void paint_history_graph(const Sheet& sheet, const MonitorWidget& widget);
void paint_net_graph(const Sheet& sheet, const MonitorWidget& widget);
void paint_temp_history(const Sheet& sheet, const MonitorWidget& widget);
void paint_core_grid(const Sheet& sheet, const MonitorWidget& widget);

// round_gauges.cpp
void paint_arc_gauge(const Sheet& sheet, const MonitorWidget& widget);
void paint_donut_gauge(const Sheet& sheet, const MonitorWidget& widget);
void paint_tachometer(const Sheet& sheet, const MonitorWidget& widget);

// bars.cpp
void paint_usage_bar(const Sheet& sheet, const MonitorWidget& widget);
void paint_vertical_bar(const Sheet& sheet, const MonitorWidget& widget);
void paint_stack_bar(const Sheet& sheet, const MonitorWidget& widget);

// status_boards.cpp
void paint_load_badge(const Sheet& sheet, const MonitorWidget& widget);
void paint_process_list(const Sheet& sheet, const MonitorWidget& widget);
void paint_monitor_grid(const Sheet& sheet, const MonitorWidget& widget);
void paint_monitor_button(const Sheet& sheet, const MonitorWidget& widget);

}  // namespace kestro::monitor
