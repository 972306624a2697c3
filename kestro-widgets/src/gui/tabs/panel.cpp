/*
 * Paints a TabBar inside a card: the tab faces, a menu button with the number of hidden tabs, the
 * active tab's text and a line of counts. The bar is laid out first, and the faces, the button and
 * the overflow count come from that one TabLayout. The body hands its next free baseline on to the
 * summary line.
 */
#include "kestro/gui/tabs/panel.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::tabs {
namespace {

constexpr int kMargin = 10;
constexpr int kFaceHeight = 30;
// Both baselines count from the top of the tab faces.
constexpr int kLabelBaseline = 19;
constexpr int kFirstRowBaseline = 52;
constexpr int kRowHeight = 20;
constexpr std::size_t kMostBodyLines = 4;

// Layout positions start at 0, so the card's left edge and margin are added here: with card.x 100,
// a tab at 51 is drawn at 161.
Rect face_box(const Rect& card, int top, const RectF& rect) {
    return {saturating_add(card.x + kMargin, saturate_cast<int>(rect.x)), top, saturate_cast<int>(rect.width),
            kFaceHeight};
}

/// A scrolled tab may reach beyond either end of the strip, and the painter does not clip.
RectF shown_part(const RectF& tab, const TabLayout& strip) {
    // The scrolled layout alone sets scroll_left, and it sets menu_button too, so the dereference
    // holds.
    if (!strip.scroll_left || (tab.x >= 0.0 && tab.right() <= strip.menu_button->x)) {
        return tab;
    }
    // A tab from -20 to 72 becomes one from 0 to 72.
    const double left = std::max(tab.x, 0.0);
    return {left, tab.y, std::min(tab.right(), strip.menu_button->x) - left, tab.height};
}

std::string label_of(const Tab& tab) {
    // A pinned tab shows one character and no dirty mark, as its width is fixed and narrow.
    if (tab.pinned) {
        return "[pin] " + (tab.title.empty() ? " " : take_chars(tab.title, 1));
    }
    return tab.dirty ? "* " + tab.title : tab.title;
}

void draw_tab(Painter& painter, const PanelPalette& palette, const Rect& face, const Tab& tab, bool active) {
    fill_box(painter, face, active ? palette.selection : palette.surface);
    stroke_box(painter, face, palette.border);
    draw_text_clipped(painter, face.x + 5, face.y + kLabelBaseline, label_of(tab), palette.text, face.width - 10);
}

void draw_menu_button(Painter& painter, const PanelPalette& palette, const Rect& face, std::size_t hidden) {
    fill_box(painter, face, palette.accent);
    draw_text_clipped(painter, face.x + 4, face.y + kLabelBaseline, fmt::format(">>{}", hidden), palette.surface,
                      face.width - 2);
}

/// Returns the baseline of the row after the last.
int draw_body(Painter& painter, const PanelPalette& palette, const Rect& card, int baseline, const TabBar& bar) {
    if (bar.tabs().empty()) {
        draw_list_row(painter, palette, card, baseline, "(no tabs)", palette.text_muted);
        return baseline + kRowHeight;
    }
    if (const Tab* tab = bar.active_tab()) {
        // first() must not be asked for more than the body holds, hence the min. Lines past the
        // fourth are not drawn.
        for (const std::string& line : std::span(tab->body).first(std::min(tab->body.size(), kMostBodyLines))) {
            draw_list_row(painter, palette, card, baseline, line, palette.text);
            baseline += kRowHeight;
        }
    }
    return baseline;
}

}  // namespace

void draw_tab_bar(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
                  std::string_view subtitle, TabBar& bar) {
    const int top = draw_card(painter, palette, card, title, subtitle);
    const TabLayout strip = bar.layout_revealing(card.width - 2.0 * kMargin);
    for (const std::string& id : strip.visible) {
        // show fills visible and rects together from the bar's own tabs, so neither at() nor get()
        // misses here.
        const Rect face = face_box(card, top, shown_part(strip.rects.at(id), strip));
        draw_tab(painter, palette, face, *bar.get(id), bar.active() == id);
    }
    if (strip.menu_button) {
        draw_menu_button(painter, palette, face_box(card, top, *strip.menu_button), strip.overflow.size());
    }
    // 52 from the top puts the first baseline 22 pixels below the faces, which are 30 high.
    const int baseline = draw_body(painter, palette, card, top + kFirstRowBaseline, bar);
    const std::string summary = fmt::format("{} tabs, {} pinned, {} dirty, {} in overflow", bar.tabs().size(),
                                            bar.pinned_count(), bar.dirty_count(), strip.overflow.size());
    draw_list_row(painter, palette, card, baseline + 2, summary, palette.text_muted);
}

}  // namespace kestro::tabs
