/*
 * Paints segment-style numbers and text on an instrument face. The LED, fourteen- and
 * sixteen-segment painters turn a reading into a row of characters for draw_segment_display, which
 * draws the frame, sizes the cells and steps along them. The digital readout scales its digits to
 * a panel instead and moves its own cursor. Both paths end in Cell, which holds one character's
 * box and its mask of lit segments, and picks the lit or the dim colour for each shape.
 */
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/utf8.hpp"

#include "instruments/glyphs.hpp"
#include "instruments/looks.hpp"

namespace kestro::instruments {
namespace {

using namespace segment;

enum class SegmentMode { Seven, Fourteen, Sixteen };

struct SegmentColors {
    Rgb lit;
    Rgb dim;
};

/// One character's place, and its segments as they are lit. Those that are not stay visible, dimly.
class Cell {
public:
    Cell(const Face& face, const Rect& box, int stroke, Segments lit, const SegmentColors& colors)
        : face_(face), box_(box), stroke_(stroke), lit_(lit), colors_(colors) {}

    /// A, G or D.
    void bar(Segments segment) const { fill(segment, {left(), row_of(segment), box_.width - 2 * stroke_, stroke_}); }

    // The halves meet at the centre: in a box 40 wide with stroke 4, one covers 4 to 20 and the
    // other 20 to 36.
    void split_bar(Segments left_half, Segments right_half) const {
        fill(left_half, {left(), row_of(left_half), box_.width / 2 - stroke_, stroke_});
        fill(right_half, {center_x(), row_of(right_half), box_.width / 2 - stroke_, stroke_});
    }

    /// B, C, E or F.
    void side(Segments segment) const {
        fill(segment, {segment & (B | C) ? right() : box_.x, segment & (B | F) ? top() : center_y(), stroke_,
                       box_.height / 2 - stroke_});
    }

    /// The two diagonals and the upright between them, in the upper or the lower half.
    void star(Segments from_left, Segments upright, Segments from_right) const {
        const bool upper = upright == I;
        const int outer_y = upper ? top() : bottom();
        // The inner ends stop one stroke short of the centre line, which keeps them clear of the
        // middle bar.
        const Point inner{center_x(), center_y() + (upper ? -stroke_ : stroke_)};
        // Diagonals get two thirds of the stroke but at least 2: stroke 6 gives 4, stroke 4 gives
        // 2.
        const int width = stroke_ > 4 ? 2 * stroke_ / 3 : 2;
        face_.wide_line({left(), outer_y}, inner, color_of(from_left), width);
        fill(upright, {center_x() - stroke_ / 2, upper ? top() : inner.y, stroke_, box_.height / 2 - 2 * stroke_});
        face_.wide_line({right(), outer_y}, inner, color_of(from_right), width);
    }

private:
    // The inner edges of the outer segments.
    int left() const { return box_.x + stroke_; }
    int right() const { return box_.right() - stroke_; }
    int top() const { return box_.y + stroke_; }
    int bottom() const { return box_.bottom() - stroke_; }
    int center_x() const { return box_.x + box_.width / 2; }
    int center_y() const { return box_.y + box_.height / 2; }

    int row_of(Segments bar) const {
        // G is tested as a mask, so a half bar lands in the middle row if it shares a bit with G.
        // What is neither that nor A goes to the bottom.
        if (bar & G) {
            return center_y() - stroke_ / 2;
        }
        return bar == A ? box_.y : bottom();
    }

    Rgb color_of(Segments segment) const { return lit_ & segment ? colors_.lit : colors_.dim; }

    void fill(Segments segment, const Rect& rect) const {
        // In small cells a length can come out as zero or less, so both sides are held to at least
        // one pixel.
        face_.fill({rect.x, rect.y, std::max(rect.width, 1), std::max(rect.height, 1)}, color_of(segment));
    }

    // Kept by reference, so a Cell must not outlive the face it draws on.
    const Face& face_;
    Rect box_;
    int stroke_;
    Segments lit_;
    SegmentColors colors_;
};

void draw_seven_segment_digit(const Face& face, const Rect& box, int stroke, unsigned digit,
                              const SegmentColors& colors) {
    const Cell cell(face, box, stroke, digit_segments(digit), colors);
    cell.bar(A);
    cell.side(B);
    cell.side(C);
    cell.bar(D);
    cell.side(E);
    cell.side(F);
    cell.bar(G);
}

void draw_segment_char(const Face& face, const Rect& box, int stroke, char32_t c, bool sixteen,
                       const SegmentColors& colors) {
    const Cell cell(face, box, stroke, char_segments(c, sixteen), colors);
    const auto outer_bar = [&](Segments bar) { sixteen ? cell.split_bar(bar, bar) : cell.bar(bar); };
    outer_bar(A);
    cell.side(B);
    cell.side(C);
    outer_bar(D);
    cell.side(E);
    cell.side(F);
    cell.split_bar(G1, G2);
    cell.star(H, I, J);
    cell.star(K, L, M);
}

/// The decimal point follows the cell at `point_index`; a negative index means none.
void draw_segment_display(const Face& face, const InstrumentColors& frame, std::u32string_view chars, int point_index,
                          SegmentMode mode, const SegmentColors& colors) {
    constexpr int kGap = 4;
    constexpr int kPointRoom = 8;
    const Rect& box = face.box;
    face.fill(box, frame.seg_bg_color);
    face.outline({box.x, box.y, box.width - 1, box.height - 1}, frame.seg_bezel_color);
    face.outline({box.x + 2, box.y + 2, box.width - 5, box.height - 5}, frame.seg_bezel_color);
    // A box that is too small, or an empty text, leaves just the frame. The check also keeps the
    // division by count below from dividing by zero.
    if (box.width < 22 || box.height < 13 || chars.empty()) {
        return;
    }

    const auto count = static_cast<int>(chars.size());
    // Without a point, its 8 pixels go back to the cells. Four characters in a box 200 wide get
    // (200 - 16 - 16 + 8) / 4 = 44 each, or 42 with a point. Either way the last cell ends at 194,
    // as far from the right edge as the first is from the left.
    const int width = (box.width - 16 - kGap * count + (point_index < 0 ? kPointRoom : 0)) / count;
    const int height = box.height * 78 / 100;
    const int stroke = std::max(std::min(width, height) / 6, 2);
    Rect cell{box.x + 6, box.y + (box.height - height) / 2, width, height};
    for (int index = 0; const char32_t c : chars) {
        if (mode == SegmentMode::Seven) {
            // Anything but a digit shows as 0 in this mode.
            draw_seven_segment_digit(face, cell, stroke, is_ascii_digit(c) ? c - '0' : 0, colors);
        } else {
            draw_segment_char(face, cell, stroke, c, mode == SegmentMode::Sixteen, colors);
        }
        // The index starts at 0, so a negative point_index never matches. The point pushes the
        // cells after it 8 further to the right.
        if (index++ == point_index) {
            face.fill({cell.right() + 1, cell.bottom() - stroke - 1, stroke + 1, stroke + 1}, colors.lit);
            cell.x += kPointRoom;
        }
        cell.x += width + kGap;
    }
}

void paint_segment_text(const Face& face, const Reading& reading, SegmentMode mode, const SegmentColors& colors) {
    std::u32string chars = string_to_chars(reading.settings.segment_text);
    // Short text is padded with blanks and long text is cut. The count must not be negative, since
    // the cast would turn it into a huge size.
    chars.resize(static_cast<std::size_t>(reading.cell_count), ' ');
    draw_segment_display(face, reading.colors, chars, -1, mode, colors);
}

/// The value in units of the last decimal place, as exactly `count` digits.
std::string fixed_point_digits(double value, int count, int decimal_places) {
    std::int64_t largest = 0;
    for (int i = 0; i < count; ++i) {
        // Builds a number of `count` nines, 9999 for 4. Up to 18 of them fit in 64 bits.
        largest = largest * 10 + 9;
    }
    // With 4 digits and 2 places, 12.34 becomes 1234 and 5 becomes 0500. A negative value is
    // clamped to 0000, and 250 to 9999.
    const auto units = round_to<std::int64_t>(std::pow(10.0, decimal_places) * value);
    return count > 0 ? fmt::format("{:0{}}", clamp_to(units, 0, largest), count) : "";
}

/// In the units of the readout's design, in which a digit is 45 wide and 85 high.
int readout_width(std::string_view text) {
    // A digit counts 56, its own 45 and a gap of 11, and the start at -11 takes off the gap after
    // the last one: 12.5 measures -11 + 56 + 56 + 16 + 56 = 173.
    int width = -11;
    for (const char c : text) {
        width += c == '.' ? 16 : c == '-' ? 27 : 56;
    }
    return width;
}

void paint_readout_digits(const Face& face, const Rect& panel, std::string_view text, const SegmentColors& colors) {
    const int units = readout_width(text);
    // The text takes the panel's full width unless its digits would then be higher than 42% of the
    // panel. Empty text measures -11, hence the lower limit on the divisor.
    const double scale = std::min(static_cast<double>(panel.width) / std::max(units, 1), 0.42 * panel.height / 85);
    const auto scaled = [scale](int length, int least = 1) { return std::max(px(length * scale), least); };
    const int height = scaled(85, 2);
    const int gap = scaled(11);
    Rect cell{panel.x + (panel.width - scaled(units)) / 2, panel.y + (panel.height - height) / 2, scaled(45, 2),
              height};
    // The steps of 27, 16 and 45 + 11 must agree with readout_width, or the text would no longer
    // be centred. Other characters draw nothing and do not move the cursor.
    for (const char c : text) {
        if (c == '-') {
            face.fill({cell.x, cell.y + height / 2 - scaled(4), scaled(21), scaled(8)}, colors.lit);
            cell.x += scaled(27);
        } else if (c == '.') {
            face.fill({cell.x, cell.bottom() - gap, gap, gap}, colors.lit);
            cell.x += scaled(16);
        } else if (is_ascii_digit(c)) {
            draw_seven_segment_digit(face, cell, std::max(height / 10, 6), static_cast<unsigned>(c - '0'), colors);
            cell.x += cell.width + gap;
        }
    }
}

}  // namespace

// The point's index counts from the left: 4 cells with 2 places give 4 - 2 - 1 = 1, so the digits
// 1234 read as 12.34. With no places, or no more cells than places, it is negative and no point is
// drawn.
void paint_led_digits(const Face& face, const Reading& reading) {
    const int places = reading.settings.decimal_places;
    const std::string digits = fixed_point_digits(reading.value, reading.cell_count, places);
    draw_segment_display(face, reading.colors, string_to_chars(digits),
                         places > 0 ? reading.cell_count - places - 1 : -1, SegmentMode::Seven,
                         {reading.colors.lit_color, reading.colors.dim_color});
}

void paint_fourteen_segments(const Face& face, const Reading& reading) {
    paint_segment_text(face, reading, SegmentMode::Fourteen,
                       {reading.colors.seg14_lit_color, reading.colors.seg14_dim_color});
}

void paint_sixteen_segments(const Face& face, const Reading& reading) {
    paint_segment_text(face, reading, SegmentMode::Sixteen,
                       {reading.colors.seg16_lit_color, reading.colors.seg16_dim_color});
}

void paint_digital_readout(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const Rect& box = face.box;
    const Rect panel{box.x + face.sx(12), box.y + face.sy(30), face.width_less(24), face.height_less(42)};

    face.fill(box, colors.white_color);
    face.ui_text_over(reading.caption, {box.x, box.y + face.sy(24)}, box.width, proportional_font(23));
    face.fill(panel, colors.dark_color);
    face.outline(panel, colors.ink_color);
    paint_readout_digits(face, panel, format_fixed(reading.value, 1),
                         {colors.segment_on_color, colors.segment_off_color});
    face.outline_bounds();
}

}  // namespace kestro::instruments
