/*
 * Draws a sample page that shows the accessibility code at work. A made-up search panel is built
 * as nodes, wrapped in a group and given to a focus manager, which is moved forward once so that
 * there is a focused row to ring. The heading sums up the focus ring and the audit, the rows print
 * what each node says of itself, and the last line reports on screen reader support.
 */
#include "kestro/gui/accessibility/demo.hpp"

#include <span>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/gui/accessibility/audit.hpp"
#include "kestro/gui/accessibility/contrast.hpp"
#include "kestro/gui/accessibility/focus.hpp"
#include "kestro/gui/accessibility/preferences.hpp"

namespace kestro::accessibility {
namespace {

// The sample panel has six nodes and the page draws the first four; the button and the status line
// still belong to the audited tree. The panel must never have fewer than this, or taking the first
// rows of the span is undefined.
constexpr std::size_t kRowCount = 4;
constexpr int kRowHeight = 22;

// Draws a second box one pixel inside the first, so width and height shrink by 2, to thicken the
// outline.
void paint_focus_ring(Painter& painter, const Rect& row, Rgb color) {
    stroke_box(painter, row, color);
    stroke_box(painter, {row.x + 1, row.y + 1, row.width - 2, row.height - 2}, color);
}

// The colour and ratio come from the current theme, not from the palette the page is painted with,
// and the ratio is the one against the page background.
std::string page_subtitle(const A11yNode& root) {
    const FocusRingReport ring = theme_contrast_report(current_theme(), /*high_contrast=*/false);
    return fmt::format("focus ring {} ({}, {}:1) audit issues={}", ring.color, ring.source,
                       format_fixed(ring.ratio_bg, 1), audit(root).size());
}

std::string screen_reader_line() {
    const ScreenReaderProbe probe = probe_screen_reader();
    return fmt::format("AT-SPI bridge NOT implemented; screen reader verified={} orca={}", probe.verified,
                       probe.orca.has_value());
}

}  // namespace

std::vector<A11yNode> widget_search_panel() {
    A11yNode search("search", "Search widgets", Role::Searchbox);
    search.value_text = "chart";
    search.description = "11 of 563 results";

    A11yNode apply("apply", "Apply", Role::Button);
    apply.actions = {"activate"};

    A11yNode status("status", "Saved", Role::Status);
    status.live = LiveRegion::Polite;
    status.description = "polite live region, never steals focus";

    return {
        search,
        A11yNode("results", "Widget results", Role::Listbox).with_value(3, 1, 11, "StockCandlestickChart, 3 of 11"),
        A11yNode("rounded", "Rounded corners", Role::Checkbox).with_states({A11yState::Checked}),
        A11yNode("opacity", "Panel opacity", Role::Slider).with_value(80, 0, 100, "80%"),
        apply,
        status,
    };
}

void accessibility_page(Painter& painter, const PanelPalette& palette, const Rect& bounds) {
    FocusManager focus(A11yNode("panel", "Accessibility", Role::Group).with_children(widget_search_panel()));
    // With nothing focused yet, this takes the first node in the focus order. The group itself
    // isn't interactive, so that is the search box.
    focus.focus_next();

    int baseline = draw_card(painter, palette, bounds, "7 Accessibility", page_subtitle(focus.root));
    const int row_width = inner_width(bounds);
    for (const A11yNode& node : std::span(focus.root.children).first(kRowCount)) {
        if (node.id == focus.focused()) {
            // Painted before the row so that the text lies on top. The row is placed by its
            // baseline, so the box reaches from 14 above it to 8 below.
            paint_focus_ring(painter, {bounds.x + 10, baseline - 14, row_width, kRowHeight}, palette.accent);
        }
        draw_list_row(painter, palette, bounds, baseline, node.describe(), palette.text);
        baseline += kRowHeight;
    }
    draw_text_clipped(painter, bounds.x + 16, baseline + 4, screen_reader_line(), palette.warning, row_width);
}

}  // namespace kestro::accessibility
