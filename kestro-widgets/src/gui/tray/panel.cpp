/*
 * Draws the tray card from the top down: strip, active notifications, history, menu and footer.
 * ShellBar carries the current baseline in `row`, which most sections advance for the next, so the
 * order of calls in draw_shell_bar is the layout. History, open menu and footer check the height
 * left in the card before drawing. The host is only read.
 */
#include "kestro/gui/tray/panel.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/text.hpp"

namespace kestro::tray {
namespace {

constexpr int kRowStep = 22;
constexpr int kSectionStep = 26;

std::string menu_label(const TrayMenuItem& item) {
    return item.kind == MenuItemKind::Separator ? "---" : item.label;
}

/// Draws the sections from the top down; `row` is where the next one starts.
struct ShellBar {
    Painter& painter;
    const PanelPalette& palette;
    Rect card;
    int row;
    // Members are initialised in declaration order, so this and `width` must stay below `card`.
    int left = card.x + 10;
    int width = inner_width(card);

    void line(int baseline, std::string_view text, Rgb color) const {
        // The text is inset by 6 on the left, and taking 12 off the width leaves the same margin
        // on the right.
        draw_text_clipped(painter, left + 6, baseline, text, color, width - 12);
    }

    void strip(const std::optional<TrayItem>& tray) {
        fill_box(painter, {left, row - 12, width, 24}, palette.selection);
        draw_text_clipped(painter, left + 8, row + 4, "shell bar", palette.text, width - 160);
        if (tray) {
            const std::string tag = fmt::format("tray [{}]", tray->badge);
            // The box starts 130 from the right edge and the text 122, which gives 8 of padding on
            // the left; the extra 16 in the width covers both sides.
            fill_box(painter, {left + width - 130, row - 9, estimated_text_width(tag) + 16, 19}, palette.error);
            draw_text(painter, left + width - 122, row + 4, tag, palette.surface);
        }
        row += 36;
    }

    void notifications(const std::vector<Notification>& shown) {
        // Indexed by the urgency value: muted for low, accent for normal, error for critical.
        const Rgb markers[] = {palette.text_muted, palette.accent, palette.error};
        for (const Notification& each : shown) {
            fill_box(painter, {left, row - 13, 4, 20}, markers[std::to_underlying(each.urgency)]);
            line(row, fmt::format("{} {} -- {}", urgency_name(each.urgency), each.label(), each.body), palette.text);
            row += kRowStep;
        }
        if (shown.empty()) {
            line(row, "(no active notifications)", palette.text_muted);
            row += kRowStep;
        }
    }

    void history(const std::deque<HistoryEntry>& entries) {
        // With 64 or less left above the card's bottom the line is skipped and `row` stays put, so
        // the menu moves up into its place. The entries share one line, oldest first, and the
        // clipping cuts off the newest.
        if (!entries.empty() && row < card.bottom() - 64) {
            std::vector<std::string> texts(entries.size());
            std::ranges::transform(entries, texts.begin(), notification_row_text);
            line(row + 4, "history: " + join(texts, "; "), palette.text_muted);
            row += kSectionStep;
        }
    }

    void open_menu(const std::vector<TrayMenuItem>& items) {
        // Items whose row would lie lower than 40 above the bottom are left out. Only the top
        // level is drawn, so a submenu appears as its label without its children.
        for (auto item = items.begin(); item != items.end() && row <= card.bottom() - 40; ++item, row += kRowStep) {
            if (item->checked) {
                fill_box(painter, {left, row - 9, width, 20}, palette.selection);
            }
            const bool marked = item->checked && item->kind != MenuItemKind::Separator;
            line(row + 4, fmt::format("menu> {}{}", marked ? "[x] " : "", menu_label(*item)), palette.text);
        }
    }

    // Puts the whole menu on one line; the demo menu reads "Open Veltrano | Do not disturb | Theme
    // | --- | Quit".
    void closed_menu(const std::vector<TrayMenuItem>& items) {
        std::vector<std::string> labels(items.size());
        std::ranges::transform(items, labels.begin(), menu_label);
        line(row + 4, "menu: " + join(labels, " | "), palette.text_muted);
        row += kSectionStep;
    }

    void footer() const {
        if (row < card.bottom() - 16) {
            line(row + 4, "desktop delivery UNVERIFIED w/o daemon; toast fallback", palette.warning);
        }
    }
};

}  // namespace

void draw_shell_bar(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
                    std::string_view subtitle, const TrayHost& host, bool menu_open) {
    // draw_card supplies the first baseline, below the title area; `left` and `width` follow from
    // `card`.
    ShellBar bar{painter, palette, card, draw_card(painter, palette, card, title, subtitle)};
    bar.strip(host.tray);
    bar.notifications(host.centre.active());
    bar.history(host.centre.history());
    // A host without a tray gets neither form of the menu, and the footer moves up accordingly.
    if (host.tray && menu_open) {
        bar.open_menu(host.tray->menu);
    } else if (host.tray) {
        bar.closed_menu(host.tray->menu);
    }
    bar.footer();
}

}  // namespace kestro::tray
