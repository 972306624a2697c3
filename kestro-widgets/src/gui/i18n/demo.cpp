/*
 * Draws a demo card that shows locale formatting and right-to-left layout side by side. i18n_page
 * gets the top of the free area from draw_card and places four blocks at fixed offsets below it:
 * sample rows, mirrored buttons, a status line and a progress bar. One Translator serves the
 * sample rows and is switched between them, while the other blocks call the layout and
 * pseudo-localization helpers directly.
 */
#include "kestro/gui/i18n/demo.hpp"

#include <fmt/core.h>

#include "kestro/base/text_filters.hpp"
#include "kestro/gui/i18n/direction.hpp"
#include "kestro/gui/i18n/pseudo.hpp"
#include "kestro/gui/i18n/translator.hpp"

namespace kestro::i18n {
namespace {

constexpr int kRowStep = 20;
constexpr int kButtonWidth = 92;
constexpr int kButtonGap = 8;

std::string sample_row(Translator& translator) {
    const Locale& locale = translator.locale();
    if (locale.rtl) {
        // The painter cannot shape Arabic.
        return locale.tag + " rtl | [arabic text: shaping owed] | 1,234.50 EGP | 2026-12-09";
    }
    // A failed format leaves its column empty instead of stopping the page. For en-US the plural
    // column reads "5 files" and the date column "Dec 9, 2026".
    return fmt::format("{} ltr | {} | {} | {}", locale.tag, translator.translate_plural("files", 5).value_or(""),
                       translator.format_currency(1234.5).value_or(""),
                       translator.format_date({2026, 12, 9}, "medium").value_or(""));
}

void draw_locale_rows(Painter& painter, const PanelPalette& palette, const Rect& rect, int baseline) {
    Translator translator = Translator::create("en-US").value();
    for (const std::string_view tag : {"en-US", "es-ES", "ar-EG"}) {
        // The first tag is already current, so that call changes nothing. The result is dropped
        // because the row reads the locale back from the translator.
        static_cast<void>(translator.set_locale(tag));
        draw_list_row(painter, palette, rect, baseline, sample_row(translator), palette.text, translator.locale().rtl);
        baseline += kRowStep;
    }
}

void draw_mirrored_buttons(Painter& painter, const PanelPalette& palette, const Rect& row) {
    const auto draw_button = [&](int offset, std::string_view label, Rgb face, Rgb ink) {
        const Rect box{row.x + offset, row.y, kButtonWidth, row.height};
        fill_box(painter, box, face);
        stroke_box(painter, box, palette.border);
        // The text starts 8 pixels in and is clipped to 80 of the 92, which leaves 4 free at the
        // right edge.
        draw_text_clipped(painter, box.x + 8, box.y + 15, label, ink, kButtonWidth - 12);
    };
    // Offsets count from the row's left edge. In a row 300 wide, Save lands at 208 and Cancel at
    // 108, so the first button sits rightmost.
    const std::vector<int> offsets = layout_run({kButtonWidth, kButtonWidth}, row.width, /*rtl=*/true, kButtonGap, 0);
    draw_button(offsets[0], "Save (ar row)", palette.accent, palette.surface);
    draw_button(offsets[1], "Cancel", palette.surface, palette.text);
}

std::string status() {
    // Both value() calls rely on "start" being an alignment that resolve_align accepts; they give
    // "right" and "left".
    return fmt::format("progress origin rtl={} forward={} pseudo={}", resolve_align(true, "start").value(),
                       resolve_align(false, "start").value(), ascii_or_tilde(pseudo_localize("Save", 0.4)));
}

/// In the right half of the row, two thirds full.
void draw_mirrored_progress(Painter& painter, const PanelPalette& palette, const Rect& row) {
    const int track = row.width / 2;
    // With a width of 300 the track is 150 and the fill 150 - 50 = 100. Both end at the row's
    // right edge, so the bar grows leftward, and the fill has to be drawn second to stay visible.
    const int filled = track - row.width / 6;
    fill_box(painter, {row.right() - track, row.y, track, row.height}, palette.border);
    fill_box(painter, {row.right() - filled, row.y, filled, row.height}, palette.accent);
}

}  // namespace

void i18n_page(Painter& painter, const PanelPalette& palette, const Rect& rect) {
    const int top =
        draw_card(painter, palette, rect, "17 i18n / RTL", "catalog fallback, plurals, mirrored layout (no shaping)");
    const int left = rect.x + 10;
    const int width = inner_width(rect);
    // Row baselines fall at top + 4, + 24 and + 44, just above the buttons at top + 51; another
    // row would run into them.
    draw_locale_rows(painter, palette, rect, top + 4);
    draw_mirrored_buttons(painter, palette, {left, top + 51, width, 22});
    draw_text_clipped(painter, left, top + 88, status(), palette.text_muted, width);
    draw_mirrored_progress(painter, palette, {left, top + 98, width, 8});
}

}  // namespace kestro::i18n
