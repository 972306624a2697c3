/*
 * Paints the load badge, the process table, the grid of service tiles and the single service
 * button. The widget is only read here: sorting, probing and selection must be settled before
 * painting. Grid and button share paint_tile, so a service looks the same in both. Sizes are
 * mostly taken from the height of the box and held within bounds, and later shapes cover earlier
 * ones, so the order of the drawing calls matters.
 */
#include <algorithm>

#include <fmt/core.h>

#include "kestro/paint/faces.hpp"

#include "monitor/layout.hpp"
#include "monitor/looks.hpp"

namespace kestro::monitor {
namespace {

constexpr Rgb kSelectedRow{219, 234, 254};

void paint_process_header(const Sheet& sheet, const MonitorWidget& widget) {
    const Rect& box = sheet.box;
    // The offsets are the ones paint_process_row uses, so headings and cells stay aligned only if
    // both change together.
    const struct {
        ProcessColumn column;
        std::string text;
        int x;
    } headings[]{
        {ProcessColumn::Pid, "PID", box.x + 6},
        {ProcessColumn::Name, "NAME", box.x + kNameColumnLeft},
        {ProcessColumn::Cpu, "CPU%", box.right() - kCpuColumnRight},
        {ProcessColumn::Memory, "MEM", box.right() - kMemoryColumnRight},
    };
    const char* arrow = widget.sort_descending ? "  ▼" : "  ▲";
    for (const auto& [column, text, x] : headings) {
        // The arrow only reports the sort order; the rows are drawn in the order in which the
        // widget holds them.
        sheet.text(column == widget.sort_column ? text + arrow : text, {x, box.y + 39}, bold(13), sheet.ink);
    }
    sheet.line({box.x + 6, box.y + 43}, {box.right() - 6, box.y + 43}, sheet.muted);
}

// The band is filled first, because it would otherwise cover the meter and the text.
void paint_process_row(const Sheet& sheet, const ProcessSample& process, int top, bool selected) {
    const Rect& box = sheet.box;
    if (selected) {
        sheet.fill({box.x + 4, top, box.width - 8, kProcessRowHeight}, kSelectedRow);
    }
    const Rect meter{box.right() - kCpuColumnRight, top + 5, 56, 12};
    sheet.fill(meter, sheet.track);
    // A load of 37.5 fills 21 of the 56 pixels. Values above 100 fill the meter and no more, while
    // the colour and the printed figure still use the full value.
    sheet.fill({meter.x, meter.y, px(clamp_to(process.cpu / 100, 0.0, 1.0) * meter.width), meter.height},
               theme_remap(status_color(process.cpu, 50, 80)));

    // The band is light under every theme, so its text must stay dark.
    const auto cell = [&](const std::string& text, int x) {
        sheet.text(text, {x, top + 16}, regular(13), selected ? kInk : sheet.ink);
    };
    cell(format_fixed(process.cpu, 1) + "%", meter.right() + 4);
    cell(std::to_string(process.pid), box.x + 6);
    cell(process.name, box.x + kNameColumnLeft);
    cell(format_whole(process.mem) + "M", box.right() - kMemoryColumnRight);
}

// Draws a border 2 pixels thick, set 2 pixels inside the tile. Without a palette it is a plain
// outline that leaves the tile's face alone; with one it is a filled shape that repaints the face
// in `fill`.
void paint_status_border(const Sheet& sheet, const Rect& tile, Rgb fill, Rgb color) {
    const Rect inner{tile.x + 2, tile.y + 2, tile.width - 4, tile.height - 4};
    const Palette* palette = current_palette();
    if (!palette) {
        sheet.painter.set_line_width(2);
        sheet.outline(inner, color);
        // Back to the width that the Sheet constructor set and later drawing expects.
        sheet.painter.set_line_width(1);
        return;
    }
    // The radius may not exceed half of either side, or the corners would overlap on a small tile.
    const int radius = std::min({radius_for_size(*palette, tile.width, tile.height), tile.width / 2, tile.height / 2});
    ShapeSpec shape =
        bordered_box(*palette, std::max(inner.width, 1), std::max(inner.height, 1), std::max(radius, 0) - 2,
                     face_gradient(*palette, fill), backdrop_color().value_or(palette->background));
    shape.border = {color, 2};
    draw_shape(sheet.painter, inner.x, inner.y, shape);
}

void paint_tile(const Sheet& sheet, const Rect& box, const ServiceTile& tile, bool pressed) {
    // A copy, so that swapping the colours for one pressed tile leaves the others as they are.
    Style style = sheet.style;
    if (pressed) {
        std::swap(style.bg, style.border);
    }
    draw_panel(sheet.painter, style, box.x, box.y, box.right(), box.bottom());

    const Rgb color = MonitorWidget::service_state_color(tile.state);
    // Under a theme the border is a filled shape, so everything else comes after it.
    if (tile.state != ServiceState::Unknown) {
        // Takes the background after the swap; the themed border repaints the face, and would
        // otherwise wipe out the pressed look.
        paint_status_border(sheet, box, Rgb::from_u32(style.bg), color);
    }

    const int dot_size = scaled(0.11, box.height, 10, 30);
    const Font label_font = bold(scaled(0.1, box.height, 13, 24));
    const Font detail_font = regular(scaled(0.06, box.height, 11, 14));
    const int text_height = label_font.size + detail_font.size + 4;
    // In a tile 200 high the label is 20, the detail 12 and the block 36, so the block starts 82
    // below the top and the 22 pixel dot is centred at 100. In a tile too short for the block, the
    // text starts at the top edge.
    const Point text{box.x + dot_size + 22, box.y + std::max((box.height - text_height) / 2, 0)};
    const Rect dot{box.x + 12, text.y + text_height / 2 - dot_size / 2, dot_size, dot_size};
    sheet.fill_ellipse(dot, color);
    sheet.outline_ellipse(dot, sheet.ink);
    sheet.text(tile.label, {text.x, text.y + label_font.size}, label_font, sheet.ink);
    sheet.text_right(service_state_word(tile.state), {box.right() - 8, text.y + label_font.size},
                     bold(scaled(0.09, box.height, 12, 20)), color);
    sheet.text(tile.detail, {text.x, text.y + text_height}, detail_font, sheet.muted);
}

}  // namespace

void paint_load_badge(const Sheet& sheet, const MonitorWidget& widget) {
    const Rect& box = sheet.box;
    // An unknown core count is taken as 1, both in the note and when the load colours are chosen.
    const int cores = available_parallelism().value_or(1);
    const Font value_font = bold(scaled(0.055, box.height, 13, 28));
    // The value and its label are centred as a block: at height 200 the font is 13 and the
    // baseline lies 98 below the top.
    const int baseline = box.y + value_font.size + std::max((box.height - value_font.size - 64) / 2, 0) + 24;

    sheet.corner_note(fmt::format("{} cores", cores), regular(sheet.heading_size()), sheet.muted);
    sheet.text("LOAD", {box.x + 8, sheet.top_line()}, bold(sheet.heading_size()), sheet.ink);
    int x = box.x + 8;
    for (const auto& [load, label] :
         {std::pair{widget.load.load1, "1 min"}, {widget.load.load5, "5 min"}, {widget.load.load15, "15 min"}}) {
        const std::string value = format_fixed(load, 2);
        sheet.text(value, {x, baseline}, value_font, MonitorWidget::load_color(load, cores));
        sheet.text(label, {x, baseline + 18}, regular(14), sheet.muted);
        // Each column starts after the measured width of the value before it, so a longer figure
        // moves the rest along.
        x += sheet.text_width(value, value_font) + 28;
    }
    sheet.text("up " + format_elapsed(widget.load.uptime_secs), {box.x + 8, box.bottom() - 6}, regular(14),
               sheet.muted);
}

void paint_process_list(const Sheet& sheet, const MonitorWidget& widget) {
    sheet.caption(widget.text());
    sheet.corner_note(fmt::format("{} procs", widget.processes.size()), regular(13), sheet.muted);
    paint_process_header(sheet, widget);
    int top = sheet.box.y + kProcessHeaderHeight;
    // A row is drawn only if it fits whole above the bottom margin of 4 pixels. The list always
    // starts at the first process, and the corner note counts the hidden ones too.
    for (std::size_t i = 0; i < widget.processes.size() && top + kProcessRowHeight <= sheet.box.bottom() - 4; ++i) {
        paint_process_row(sheet, widget.processes[i], top, widget.selection == i);
        top += kProcessRowHeight;
    }
}

void paint_monitor_grid(const Sheet& sheet, const MonitorWidget& widget) {
    const auto& tiles = widget.services;
    sheet.caption(widget.text());
    // Tiles in the Unknown state count in the total but not as up, so one Up, one Down and one
    // Unknown read "1/3 up".
    sheet.corner_note(
        fmt::format("{}/{} up", std::ranges::count(tiles, ServiceState::Up, &ServiceTile::state), tiles.size()),
        bold(14), sheet.ink);
    const CellGrid cells = CellGrid::square(sheet.box, tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The pressed look needs both the press and the selection, so only the tile under the
        // press changes.
        paint_tile(sheet, cells.face(i), tiles[i], widget.is_pressed() && widget.selection == i);
    }
}

void paint_monitor_button(const Sheet& sheet, const MonitorWidget& widget) {
    // Only the first service is shown; with none, a tile labelled "?" takes its place.
    paint_tile(sheet, sheet.box, widget.services.empty() ? ServiceTile{"?", {}} : widget.services.front(),
               widget.is_pressed());
}

}  // namespace kestro::monitor
