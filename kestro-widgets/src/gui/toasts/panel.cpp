/*
 * Paints a toast stack as a card with a row for each visible toast and a footer that counts the
 * rest. It only reads the stack. A running baseline starts where draw_card leaves off and moves
 * down with each row, so rows and footer must be drawn from top to bottom.
 */
#include "kestro/gui/toasts/panel.hpp"

#include <fmt/core.h>

namespace kestro::toasts {
namespace {

constexpr int kRowHeight = 34;
// With rows 34 px high, this leaves 10 px between neighbours.
constexpr int kRowPitch = 44;

Rgb kind_color(const PanelPalette& palette, ToastKind kind) {
    switch (kind) {
        case ToastKind::Success: return palette.success;
        case ToastKind::Warning: return palette.warning;
        case ToastKind::Error: return palette.error;
        case ToastKind::Info: break;
    }
    return palette.accent;
}

void draw_toast(Painter& painter, const PanelPalette& palette, const Rect& bounds, int baseline, const Toast& toast) {
    // The row begins 14 px above the text baseline and ends 20 px below it, which makes room for
    // the bar under the text.
    const Rect row{bounds.x + 10, baseline - 14, inner_width(bounds), kRowHeight};
    const Rgb color = kind_color(palette, toast.kind);
    stroke_box(painter, row, palette.border);
    fill_box(painter, {row.x, row.y, 4, row.height}, color);
    // The 130 px held back keep a long message from running under the action tag.
    draw_text_clipped(painter, row.x + 12, baseline, toast.message, palette.text, row.width - 130);
    if (toast.action_label) {
        draw_tag(painter, bounds.right() - 86, baseline, *toast.action_label, palette.selection, palette.text);
    }
    // A toast without a timeout reports a fraction of 1.0, so its bar stays full.
    draw_progress_bar(painter, row.x + 12, baseline + 8, row.width - 24, toast.remaining_fraction(), palette.border,
                      color);
}

}  // namespace

void draw_toast_stack(Painter& painter, const PanelPalette& palette, const Rect& bounds, std::string_view title,
                      std::string_view subtitle, const ToastStack& stack) {
    int y = draw_card(painter, palette, bounds, title, subtitle);
    for (const Toast& toast : stack.visible()) {
        draw_toast(painter, palette, bounds, y, toast);
        y += kRowPitch;
    }
    if (stack.visible().empty()) {
        draw_list_row(painter, palette, bounds, y, "(no toasts)", palette.text_muted);
        y += 22;
    }
    const std::string footer = fmt::format("queued={} dropped={}", stack.queue().size(), stack.dropped());
    draw_text_clipped(painter, bounds.x + 16, y + 6, footer, palette.text_muted, inner_width(bounds));
}

}  // namespace kestro::toasts
