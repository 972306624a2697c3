#include "kestro/gui/commands/panel.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace kestro::commands {
namespace {

constexpr int kRowHeight = 22;
constexpr int kMaxRows = 24;
/// The part of the card's height that is not available to rows.
constexpr int kFrameHeight = 92;

struct Layout {
    Rect card;
    int inner_width = 0;
    int query_baseline = 0;
    int list_baseline = 0;
};

void draw_query_box(Painter& painter, const PanelPalette& colors, const Layout& layout, std::string_view placeholder,
                    const CommandPalette& palette) {
    stroke_box(painter, {layout.card.x + 10, layout.query_baseline - 14, layout.inner_width, 22}, colors.accent);
    const bool typing = palette.is_open() && !palette.query().empty();
    const std::string text = typing ? fmt::format("> {}|", palette.query()) : std::string(placeholder);
    draw_text_clipped(painter, layout.card.x + 18, layout.query_baseline, text,
                      typing ? colors.text : colors.text_muted, layout.inner_width - 16);
}

void draw_hint(Painter& painter, const PanelPalette& colors, const Layout& layout, std::string_view text) {
    draw_list_row(painter, colors, layout.card, layout.list_baseline, text, colors.text_muted);
}

void draw_result(Painter& painter, const PanelPalette& colors, const Rect& card, int baseline,
                 const PaletteMatch& match, const CommandEntry& entry, bool highlighted) {
    const std::string reason = entry.disabled_reason();
    const bool enabled = reason.empty();
    const std::string text = fmt::format("{}  ({}) score={}{}", match.title, enabled ? entry.category : reason,
                                         match.score, match.recent ? " recent" : "");
    draw_list_row(painter, colors, card, baseline, text, enabled ? colors.text : colors.text_muted, highlighted);
    if (!entry.shortcut.empty()) {
        const int x = card.x + card.width - 34 - estimated_text_width(entry.shortcut);
        draw_tag(painter, x, baseline, entry.shortcut, colors.selection, colors.text);
    }
}

void draw_results(Painter& painter, const PanelPalette& colors, const Layout& layout, const CommandPalette& palette) {
    const std::vector<PaletteMatch> matches = palette.results();
    if (matches.empty()) {
        draw_hint(painter, colors, layout, "(no matching commands)");
    }
    const int room = std::clamp((layout.card.height - kFrameHeight) / kRowHeight, 1, kMaxRows);
    const std::size_t rows = std::min(matches.size(), static_cast<std::size_t>(room));
    int baseline = layout.list_baseline;
    for (std::size_t row = 0; row < rows; ++row, baseline += kRowHeight) {
        if (const CommandEntry* entry = palette.registry.get(matches[row].id)) {
            // A copy, as the entry's callbacks may change the registry.
            draw_result(painter, colors, layout.card, baseline, matches[row], CommandEntry(*entry),
                        row == palette.selected_index());
        }
    }
}

}  // namespace

void draw_command_palette(Painter& painter, const PanelPalette& colors, const Rect& rect, std::string_view title,
                          std::string_view subtitle, std::string_view placeholder, const CommandPalette& palette) {
    const int top = draw_card(painter, colors, rect, title, subtitle);
    const Layout layout{rect, inner_width(rect), top, top + 26};
    draw_query_box(painter, colors, layout, placeholder, palette);
    if (palette.is_open()) {
        draw_results(painter, colors, layout, palette);
    } else {
        draw_hint(painter, colors, layout,
                  fmt::format("closed (Ctrl+K to open); {} commands registered", palette.registry.commands().size()));
    }
}

}  // namespace kestro::commands
