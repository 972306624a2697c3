/*
 * Shows a number on a horizontal or vertical track and lets mouse and keys change it. For
 * painting, Track turns values into fractions and the helpers turn those into pixels; for the
 * mouse, set_fraction goes the other way. A press starts a drag and sets the value at once, moves
 * follow while dragging_ is set, and the left button's release ends it.
 */
#include "kestro/archetypes/range.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/paint/draw_text.hpp"

#include "archetypes/frame.hpp"

namespace kestro {
namespace {

constexpr int kMinThumbSize = 12;
constexpr int kMaxDigits = 65535;

/// Where values lie in the widget. A vertical track has its maximum at the top.
struct Track {
    Rect box;
    bool vertical;
    double min;
    double max;

    // An empty or reversed range gives 0 and avoids a division by zero. The result isn't limited:
    // 150 in a range of 0 to 100 gives 1.5.
    double fraction_of(double value) const { return min < max ? (value - min) / (max - min) : 0.0; }
    // An eighth of the track: 20 pixels for a length of 160, but 12 for one of 80.
    int thumb_size() const { return std::max((vertical ? box.height : box.width) / 8, kMinThumbSize); }
};

/// Rounds toward zero. Marks may lie far outside the range; the limit keeps sums of the results within an int.
int share_of(int length, double fraction) {
    constexpr int kLimit = 1 << 28;
    return clamp_to(saturate_cast<int>(fraction * length), -kLimit, kLimit);
}

Rect band_between(const Track& track, double from, double to) {
    const Rect& box = track.box;
    if (track.vertical) {
        // The upper value gives the top edge, as the fractions run upward and pixels downward. In
        // a height of 200, a band from 0.25 to 0.75 reaches from 50 to 150.
        const int top = share_of(box.height, 1 - track.fraction_of(to));
        const int bottom = share_of(box.height, 1 - track.fraction_of(from));
        // At least one pixel, so a band whose ends coincide still shows as a line.
        return {box.x + 2, box.y + top, box.width - 4, std::max(bottom - top, 1)};
    }
    const int left = share_of(box.width, track.fraction_of(from));
    const int right = share_of(box.width, track.fraction_of(to));
    return {box.x + left, box.y + 2, std::max(right - left, 1), box.height - 4};
}

Rect thumb_at(const Track& track, double value) {
    const Rect& box = track.box;
    const int size = track.thumb_size();
    const double fraction = track.fraction_of(value);
    if (track.vertical) {
        return {box.x + 2, box.y + share_of(box.height - size, 1 - fraction), box.width - 4, size};
    }
    // The thumb travels over the track less its own size, so it stays inside at both ends. In a
    // width of 160 it is 20 wide, and fraction 0.5 puts its left edge at 70.
    return {box.x + share_of(box.width - size, fraction), box.y + 2, size, box.height - 4};
}

void paint_band(Painter& painter, const Style& style, const Rect& band) {
    if (const Palette* palette = current_palette()) {
        draw_raised_bar(painter, *palette, band, palette->selection);
    } else {
        painter.set_color(style.fg);
        painter.fill_rect(band.x, band.y, band.width, band.height);
    }
}

void paint_marks(Painter& painter, const Style& style, const Track& track, const std::vector<double>& marks) {
    const Rect& box = track.box;
    painter.set_color(style.fg);
    painter.set_line_width(1);
    for (const double mark : marks) {
        if (track.vertical) {
            // Counted up from the bottom, where a vertical track has its minimum.
            const int y = box.bottom() - share_of(box.height, track.fraction_of(mark));
            painter.draw_line(box.right() - 8, y, box.right() - 3, y);
        } else {
            const int x = box.x + share_of(box.width, track.fraction_of(mark));
            painter.draw_line(x, box.bottom() - 8, x, box.bottom() - 3);
        }
    }
}

void paint_plain_thumb(Painter& painter, const Style& style, const Rect& thumb) {
    painter.set_color(style.bg);
    painter.fill_rect(thumb.x, thumb.y, thumb.width, thumb.height);
    painter.set_color(style.border);
    painter.set_line_width(1);
    painter.draw_rect(thumb.x, thumb.y, thumb.width, thumb.height);
}

void paint_themed_thumb(Painter& painter, const Palette& palette, const Style& style, const Track& track, Rect thumb) {
    const int bar_start = track.box.x + 4;
    if (!track.vertical && thumb.x > bar_start) {
        // The bar ends at the middle of the thumb, which is drawn later and hides that end. With
        // the thumb at the very start there is nothing to fill.
        const Rect bar{bar_start, track.box.y + track.box.height / 2 - 3, thumb.x + thumb.width / 2 - bar_start, 6};
        draw_raised_bar(painter, palette, bar, palette.accent);
    }
    // A box 4 pixels high or less would leave a horizontal thumb without height.
    thumb.height = std::max(thumb.height, 1);
    draw_raised_bar(painter, palette, thumb, Rgb::from_u32(style.bg));
}

std::string value_text(double value, int digits) {
    if (digits >= 1) {
        // The limit keeps a huge setting from asking for an equally huge text.
        return format_fixed(value, static_cast<std::size_t>(std::min(digits, kMaxDigits)));
    }
    // Adding zero turns -0 into 0.
    return format_fixed(std::round(value) + 0.0, 0);
}

}  // namespace

void RangeWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    const Rect box = bounds();
    const Track track{box, is_vertical(), min(), max()};
    draw_panel(painter, style, box);
    if (settings_.show_sel_range) {
        paint_band(painter, style, band_between(track, settings_.sel_start, settings_.sel_end));
    }
    paint_marks(painter, style, track, settings_.marks);
    if (const Palette* palette = current_palette()) {
        paint_themed_thumb(painter, *palette, style, track, thumb_at(track, value()));
    } else {
        paint_plain_thumb(painter, style, thumb_at(track, value()));
    }
    // Drawn last, so the number stays readable over the thumb.
    draw_text_centered(painter, style, box.x, box.y, box.right(), box.bottom(), value_text(value(), settings_.digits));
}

bool RangeWidget::mouse_press(int x, int y, int button) {
    if (!base().takes_press(x, y, button)) {
        return false;
    }
    set_focused(true);
    dragging_ = true;
    // With dragging_ set, this moves the value to the pointer and reports the press as taken.
    return mouse_move(x, y);
}

bool RangeWidget::mouse_move(int x, int y) {
    // Position isn't tested, so a drag goes on outside the widget, where set_fraction holds the
    // value at the nearer end.
    if (!dragging_) {
        return false;
    }
    const Rect box = bounds();
    if (is_vertical()) {
        // A pointer 50 pixels below the top of a height of 200 gives 0.75. A widget without height
        // gives the minimum instead of dividing by zero.
        set_fraction(box.height > 0 ? 1 - (static_cast<double>(y) - box.y) / box.height : 0.0);
    } else {
        set_fraction(box.width > 0 ? (static_cast<double>(x) - box.x) / box.width : 0.0);
    }
    return true;
}

bool RangeWidget::mouse_release(int /*x*/, int /*y*/, int button) {
    // The button is tested first, so releasing another one leaves the drag running. The exchange
    // ends the drag and tells whether there was one.
    return button == kLeftButton && std::exchange(dragging_, false);
}

bool RangeWidget::key_press(NavKey key, std::optional<char> /*ch*/) {
    if (!is_focused() || !is_enabled()) {
        return false;
    }
    switch (key.kind) {
        case NavKey::Left:
        case NavKey::Down: set_value(value() - step()); break;
        case NavKey::Right:
        case NavKey::Up: set_value(value() + step()); break;
        case NavKey::PageDown: set_value(value() - settings_.page_step); break;
        case NavKey::PageUp: set_value(value() + settings_.page_step); break;
        case NavKey::Home: base_mut().value = min(); break;
        case NavKey::End: base_mut().value = max(); break;
        default: return false;
    }
    return true;
}

void RangeWidget::set_fraction(double fraction) {
    // In a range of 10 to 30, fraction 0.25 asks for 15.
    set_value(min() + clamp_to(fraction, 0.0, 1.0) * (max() - min()));
}

}  // namespace kestro
