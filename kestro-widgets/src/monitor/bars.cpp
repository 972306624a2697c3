/*
 * Paints the monitors' bars: a horizontal usage bar, a vertical bar with axis and peak marker, and
 * a stacked bar with legend. Each painter first measures its texts, gives the bar the space that
 * is left, and then paints from back to front, since later strokes cover earlier ones. The stacked
 * bar lays out its legend before painting anything, because the number of legend rows decides
 * whether a header fits.
 */
#include <algorithm>

#include "kestro/gui/accessibility/contrast.hpp"
#include "kestro/paint/geometry.hpp"

#include "monitor/looks.hpp"

namespace kestro::monitor {
namespace {

constexpr int kGradientSlices = 32;

/// Green at 0, amber at 0.6 and red at 1, whatever the theme.
Rgb usage_color(double position) {
    const bool low = position < 0.6;
    const Rgb from = low ? kGreen : kAmber;
    const Rgb to = low ? kAmber : kRed;
    // Position within the current half, from 0 to 1: 0.3 is midway from green to amber, and 0.8
    // midway from amber to red. Both halves give amber at 0.6, so there is no jump.
    const double amount = low ? position / 0.6 : (position - 0.6) / 0.4;
    const auto channel = [amount](int a, int b) { return px(a + (b - a) * amount); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

void paint_usage_gradient(const Sheet& sheet, const Rect& bar, int filled) {
    // Neighbouring slices share an edge from the same formula, so rounding leaves no gaps between
    // them.
    const auto edge = [filled](int slice) { return px(static_cast<double>(slice) * filled / kGradientSlices); };
    // The test of `filled` keeps the one-pixel minimum below from marking an empty bar.
    for (int slice = 0; filled > 0 && slice < kGradientSlices; ++slice) {
        const int start = edge(slice);
        const int end = edge(slice + 1);
        // The colour comes from the slice's middle measured against the whole bar, not the filled
        // part. In a bar of 320 filled to 160, the last slice runs from 155 to 160 and gets 315 /
        // 640, about 0.49, so a half-full bar stays short of amber.
        sheet.fill({bar.x + start, bar.y, std::max(end - start, 1), bar.height},
                   usage_color((start + end) / (2.0 * bar.width)));
    }
}

/// Ink, unless the theme makes ink as light as the fill it would be written on.
Rgb text_color_on(const Sheet& sheet, Rgb fill) {
    const auto channels = [](Rgb color) {
        return accessibility::Channels{color.r / 255.0, color.g / 255.0, color.b / 255.0};
    };
    // The theme remaps the light colour too, so both candidates are compared as they will be
    // painted.
    const Rgb light = theme_remap({255, 255, 255});
    return accessibility::contrast_ratio_rgb(channels(sheet.ink), channels(fill)) >=
                   accessibility::contrast_ratio_rgb(channels(light), channels(fill))
               ? sheet.ink
               : light;
}

void paint_peak_marker(const Sheet& sheet, const MonitorWidget& widget, const Rect& bar, const Rect& fill,
                       Rgb fill_color) {
    // Screen y grows downwards, so the peak's height is subtracted from the bottom.
    const int y = bar.bottom() - px(value_fraction(widget.peak, widget.min(), widget.max()) * bar.height);
    sheet.wide_line({bar.x - 2, y}, {bar.right() + 2, y}, sheet.red, 2);

    const std::string label = "peak " + format_whole(widget.peak);
    Font font = bold(14);
    // Shrinks the label from 14 to 11 at most; a label still too wide at 11 is painted anyway.
    while (font.size > 11 && sheet.text_width(label, font) > bar.width + 6) {
        --font.size;
    }
    // The label goes above the line unless it would stick out of the bar's top. With the bar at 26
    // and font size 14, a line at 60 puts the baseline at 54, but a line at 40 puts it below, at
    // 58.
    const int baseline = y - 6 < bar.y + font.size ? y + font.size + 4 : y - 6;
    // Only a label whose baseline lies on the fill needs a colour chosen against it.
    const Rgb color = fill.height > 0 && baseline > fill.y ? text_color_on(sheet, fill_color) : sheet.ink;
    sheet.text(label, {std::max(bar.x, bar.right() - sheet.text_width(label, font) + 3), baseline}, font, color);
}

// Holds a row number instead of a y, because the legend is laid out before the bar's position is
// known.
struct LegendItem {
    std::string text;
    Rgb color;
    int x;  ///< from the widget's left edge
    int row;
};

std::vector<LegendItem> flow_legend(const Sheet& sheet, const MonitorWidget& widget, double divisor, Font font) {
    constexpr int kIndent = 6;
    std::vector<LegendItem> items;
    int x = kIndent;
    int row = 0;
    for (const StackSegment& segment : widget.segments) {
        std::string text = segment.label + " " + percent_text(100 * segment.value / divisor);
        const int width = sheet.text_width(text, font) + 16;
        // Testing `x` keeps an item wider than the box from leaving an empty row before it. In a
        // box of 200 the limit is 196, so of three items 90 wide, two end at 186 and the third
        // wraps.
        if (x > kIndent && x + width > sheet.box.width - 4) {
            x = kIndent;
            ++row;
        }
        items.push_back({std::move(text), segment.color, x, row});
        x += width;
    }
    return items;
}

void paint_segments(const Sheet& sheet, const MonitorWidget& widget, const Rect& bar, double divisor) {
    // Moves on only by what was painted, so a segment too small for a pixel leaves no gap.
    int x = bar.x;
    for (const StackSegment& segment : widget.segments) {
        // Negative segments lower the total, so that the others may claim more than there is.
        if (const int width = std::min(px(segment.value * bar.width / divisor), bar.right() - x); width > 0) {
            sheet.fill({x, bar.y, width, bar.height}, segment.color);
            x += width;
        }
    }
    sheet.outline(bar, sheet.muted);
}

}  // namespace

void paint_usage_bar(const Sheet& sheet, const MonitorWidget& widget) {
    const Rect& box = sheet.box;
    const Font font = bold(scaled(0.45, box.height - 16, 11, 40));
    const std::string& label = or_else(widget.text(), widget.name());
    const std::string value = percent_text(widget.value());
    const int label_width = sheet.text_width(label, font);
    // The bar gets what the two texts and 40 pixels of margin leave, but at least 10, so a narrow
    // box cannot make its width negative.
    const Rect bar{box.x + label_width + 20, box.y + 8,
                   std::max(box.width - label_width - sheet.text_width(value, font) - 40, 10), box.height - 16};
    // Text is placed by its baseline, so a quarter of the font size below the middle looks roughly
    // centred.
    const int baseline = box.y + box.height / 2 + font.size / 4;

    sheet.fill(bar, sheet.track);
    paint_usage_gradient(sheet, bar, px(widget.gauge_fraction() * bar.width));
    sheet.outline(bar, sheet.muted);
    sheet.text(label, {box.x + 8, baseline}, font, sheet.ink);
    sheet.text_right(value, {box.right() - 8, baseline}, font, sheet.ink);
}

void paint_vertical_bar(const Sheet& sheet, const MonitorWidget& widget) {
    const Rect& box = sheet.box;
    const AxisLabels labels = sheet.axis_labels(widget.min(), widget.max(), format_whole);
    const Rect bar{box.x + labels.width + 10, box.y + 26, std::max(box.width - labels.width - 22, 20),
                   std::max(box.height - 30, 10)};
    const int filled = px(widget.gauge_fraction() * bar.height);
    const Rect fill{bar.x, bar.bottom() - filled, bar.width, filled};
    const Rgb fill_color = theme_remap(status_color(widget.gauge_fraction(), 0.5, 0.8));

    sheet.caption(widget.text());
    sheet.fill(bar, sheet.track);
    sheet.fill(fill, fill_color);
    sheet.outline(bar, sheet.muted);
    sheet.paint_axis(labels, bar);
    // Without a proper range the peak has no position, and a peak that is not finite gets no
    // marker.
    if (widget.min() < widget.max() && std::isfinite(widget.peak)) {
        paint_peak_marker(sheet, widget, bar, fill, fill_color);
    }
    // The value stands at the foot of the bar, so a fill of 24 pixels or more lies behind it and
    // calls for the light colour; otherwise ink is used on the track.
    sheet.text_over(percent_text(widget.value()), {bar.x, bar.bottom() - 4}, bar.width, bold(16),
                    filled >= 24 ? theme_remap({255, 255, 255}) : sheet.ink);
}

void paint_stack_bar(const Sheet& sheet, const MonitorWidget& widget) {
    const Rect& box = sheet.box;
    const Font font = regular(sheet.label_size());
    // A total below 1 is divided by 1 instead, which also covers an empty list. Segments of 0.2
    // and 0.3 then count as 20 and 30 percent and leave half the bar blank.
    const double divisor = max_skip_nan(widget.segments_total(), 1.0);
    const std::vector<LegendItem> legend = flow_legend(sheet, widget, divisor, font);
    const int line_height = px(1.6 * font.size);
    const int bar_height = std::min(px(1.5 * font.size), px(0.3 * box.height));
    // Rows only grow, so the last item's row gives their number. With font size 10 in a tall box,
    // two rows need 15 + 2 * 16 + 8 = 55 pixels.
    const int block_height = bar_height + (legend.empty() ? 0 : legend.back().row + 1) * line_height + 8;

    // The header takes 24 pixels and is dropped when the bar and legend need them.
    const bool has_header = box.height - 24 >= block_height;
    if (has_header) {
        sheet.caption(widget.text());
        sheet.corner_note(
            "total " + format_fixed(widget.segments_total(), 1) + (widget.unit.empty() ? "" : " " + widget.unit),
            regular(sheet.heading_size()), sheet.ink);
    }
    const int top = box.y + (has_header ? 24 : 6);
    // Centres bar and legend in the remaining height; the `max` keeps a block that is too tall
    // from moving up into the header.
    const Rect bar{box.x + 6, top + std::max((box.bottom() - top - block_height) / 2, 0), box.width - 12, bar_height};
    paint_segments(sheet, widget, bar, divisor);

    const int swatch = 7 * font.size / 10;
    for (const LegendItem& item : legend) {
        // This is the text's baseline, so the swatch is drawn upwards from it.
        const Point at{box.x + item.x, bar.bottom() + font.size + 8 + item.row * line_height};
        sheet.fill({at.x, at.y - swatch, swatch, swatch}, item.color);
        sheet.text(item.text, {at.x + font.size, at.y}, font, sheet.ink);
    }
}

}  // namespace kestro::monitor
