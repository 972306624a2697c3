/*
 * Stacks the parts of a sample page from top to bottom and reports whether they fit. Positions are
 * computed in logical units, and box() turns them into device pixels at the end. Each part starts
 * where the one above ended plus a gap, so a change to one height moves what follows.
 */
#include "kestro/gui/hidpi/layout.hpp"

#include <algorithm>
#include <cmath>

#include "kestro/base/numbers.hpp"

namespace kestro::hidpi {
namespace {

constexpr double kBoxWidth = 150.0;  // of the badge and the button
constexpr double kNoteOffset = 166.0;
constexpr double kFitTolerance = 0.001;
constexpr double kAmpleHeight = 1'000'000.0;

}  // namespace

HidpiLayout hidpi_layout(const ScaleModel& info, double width, double height) {
    // Edges are snapped and sizes follow from them, so neighbours meet without a gap.
    const auto box = [&](double x0, double y0, double x1, double y1) {
        // At scale 1.5 a box from 1 to 3 gets x = 2 and width 5 - 2 = 3, and its neighbour starts
        // at 5. Reversed edges give a width of 0.
        const int x = info.snap(x0);
        const int y = info.snap(y0);
        return Rect{x, y, std::max(saturating_sub(info.snap(x1), x), 0), std::max(saturating_sub(info.snap(y1), y), 0)};
    };
    const double font = info.base_font() * info.text_scale();
    // The inset is in device pixels and is divided back, since box() applies the scale again.
    const double pad = info.inset() / info.scale();
    const double inner = width - 2.0 * pad;
    const double right = pad + inner;

    HidpiLayout layout;
    layout.bounds = box(0.0, 0.0, width, height);

    // Grows with the font but not below 30: a font of 10 gives 26 and so 30, one of 13 gives 33.8.
    const double head = max_skip_nan(2.6 * font, 30.0);
    const double badge_left = width - pad - kBoxWidth;
    const double rule_top = 8.0 + head + pad;
    // With `inner` written out, the right edge is badge_left - 12, which keeps a gap before the
    // badge.
    layout.title = box(pad, pad, inner - kBoxWidth - 12.0 + pad, head + pad);
    layout.badge = box(badge_left, 3.0 + pad, badge_left + kBoxWidth, (head - 6.0) + (3.0 + pad));
    layout.rule = box(pad, rule_top, right, rule_top + 1.0);

    const double line = info.row_h() / info.scale();
    double top = rule_top + 10.0;
    for (Rect& row : layout.rows) {
        row = box(pad, top, right, top + line);
        top += line + 6.0;
    }

    // The loop has already added 6 after the last row, so the gap is 10.
    const double button_top = top + 4.0;
    const double button_height = max_skip_nan(2.8 * font, 36.0);
    const double note_left = pad + kNoteOffset;
    layout.button = box(pad, button_top, pad + kBoxWidth, button_top + button_height);
    // The right edge works out to pad + inner, in line with the rule and the rows.
    layout.button_note = box(note_left, button_top, inner - kNoteOffset + note_left, button_top + button_height);

    const double caption_top = button_height + 12.0 + button_top;
    const double caption_height = max_skip_nan(1.2 * font, 14.0);
    const double footer_top = caption_height + 10.0 + caption_top;
    layout.content_bottom = footer_top + 2.6 * font;
    layout.caption = box(pad, caption_top, right, caption_top + caption_height);
    layout.footer = box(pad, footer_top, right, layout.content_bottom);

    // Still in logical units, like `height`, and rounded up so that a window of this height fits.
    layout.required_h = saturate_cast<int>(std::ceil(pad + layout.content_bottom));
    layout.fits = layout.content_bottom <= height - pad + kFitTolerance;
    return layout;
}

int hidpi_required_height(const ScaleModel& info, double width) {
    // The height only affects the bounds and the fit, so an ample one does not alter the result.
    return hidpi_layout(info, width, kAmpleHeight).required_h;
}

}  // namespace kestro::hidpi
