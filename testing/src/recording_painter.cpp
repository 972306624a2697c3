/*
 * Turns drawing requests into DrawCall records that a test can search, compare and print. The
 * setters change the current colour, line width and font metrics, and the drawing methods copy
 * those that matter to them into the record. Text is measured by arithmetic on the metrics, so
 * layouts come out the same without a display.
 */
#include "kestro/testing/recording_painter.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <ostream>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/paint/rendered_shape.hpp"

namespace kestro::test {
namespace {

// Ascent and descent add up to the pixel size, and the width is half of it, rounded up. Size 13
// gives 13 - 2 = 11, 2 and 13 - 6 = 7, the same as kFixedMetrics.
FontMetrics metrics_of_size(int pixel_size) {
    return {
        .ascent = pixel_size - pixel_size / 5, .descent = pixel_size / 5, .char_width = pixel_size - pixel_size / 2};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const DrawCall& call) {
    // Must follow the order of Op, whose value is the index; at() throws for an operation that has
    // no name here.
    static constexpr std::array kNames{"FillRect", "DrawRect", "FillArc", "DrawArc", "Line", "Text", "Shape", "Image"};
    return out << fmt::format("{} ({}, {}, {}, {}) #{:06X} '{}' width {} angles {} {}",
                              kNames.at(static_cast<std::size_t>(call.op)), call.box.x, call.box.y, call.box.width,
                              call.box.height, call.color, call.text, call.line_width, call.start_angle, call.extent);
}

std::vector<DrawCall> RecordingPainter::calls_of(Op op) const {
    std::vector<DrawCall> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [op](const DrawCall& call) { return call.op == op; });
    return found;
}

std::vector<std::string> RecordingPainter::texts() const {
    std::vector<std::string> found;
    std::ranges::transform(calls_of(Op::Text), std::back_inserter(found), &DrawCall::text);
    return found;
}

// The pointer leads into `calls`, so a later drawing call may leave it dangling when the vector
// grows.
const DrawCall* RecordingPainter::find_text(std::string_view part) const {
    const auto found = std::ranges::find_if(
        calls, [part](const DrawCall& call) { return call.op == Op::Text && call.text.contains(part); });
    return found == calls.end() ? nullptr : &*found;
}

bool RecordingPainter::set_fixed_font(int pixel_size, bool /*bold*/) {
    metrics_ = metrics_of_size(pixel_size);
    return true;
}

void RecordingPainter::fill_rect(int x, int y, int width, int height) {
    // The line width is left at its default of 1, so an earlier set_line_width() cannot make two
    // equal fills compare as different.
    calls.push_back({Op::FillRect, {x, y, width, height}, color_});
}

void RecordingPainter::draw_rect(int x, int y, int width, int height) {
    calls.push_back({Op::DrawRect, {x, y, width, height}, color_, "", line_width_});
}

void RecordingPainter::fill_arc(int x, int y, int width, int height, int start_angle, int extent) {
    calls.push_back({Op::FillArc, {x, y, width, height}, color_, "", 1, start_angle, extent});
}

void RecordingPainter::draw_arc(int x, int y, int width, int height, int start_angle, int extent) {
    calls.push_back({Op::DrawArc, {x, y, width, height}, color_, "", line_width_, start_angle, extent});
}

void RecordingPainter::draw_line(int x1, int y1, int x2, int y2) {
    // Stored as differences, which may be negative: a line from (10, 5) to (4, 9) has width -6 and
    // height 4. Saturating keeps far-apart ends from overflowing int.
    calls.push_back({Op::Line, {x1, y1, saturating_sub(x2, x1), saturating_sub(y2, y1)}, color_, "", line_width_});
}

void RecordingPainter::draw_text(int x, int baseline, std::string_view text) {
    // An empty text leaves no record, so texts() does not list it.
    if (!text.empty()) {
        calls.push_back({Op::Text, {x, baseline}, color_, std::string(text)});
    }
}

int RecordingPainter::text_width(std::string_view text) {
    // Counts characters rather than bytes: five characters at the initial width of 7 give 35,
    // however many bytes they take in UTF-8.
    return saturating_mul(saturate_cast<int>(count_chars(text)), metrics_.char_width);
}

std::optional<FontMetrics> RecordingPainter::set_ui_font(int pixel_size, bool /*proportional*/) {
    metrics_ = metrics_of_size(pixel_size);
    return metrics_;
}

bool RecordingPainter::draw_argb(int x, int y, const RenderedShape& shape, std::uint64_t /*key*/, Rgb /*backdrop*/) {
    // The margin is on all sides, so it moves the origin once and shrinks the size twice. A 24 by
    // 14 shape with pad 2 drawn at (8, 8) is recorded as (10, 10, 20, 10).
    const Rect box{x + shape.pad, y + shape.pad, shape.width - 2 * shape.pad, shape.height - 2 * shape.pad};
    // Pixels are stored row by row: for 24 by 14 the centre is 7 * 24 + 12 = 180. With no pixels,
    // at() throws.
    const std::size_t center = static_cast<std::size_t>(shape.height / 2) * shape.width + shape.width / 2;
    calls.push_back({Op::Shape, box, shape.pixels.at(center)});
    return true;
}

void RecordingPainter::put_image(int x, int y, int width, int height, std::span<const PackedRgb> /*pixels*/) {
    calls.push_back({Op::Image, {x, y, width, height}});
}

StyleSet loaded_styles() {
    StyleSet styles;
    styles.add("default", {225, 225, 225}, {120, 120, 120}, {20, 20, 20}, {60, 60, 60}, 6, 1, "fixed");
    styles.add("dark", {45, 45, 48}, {20, 20, 22}, {240, 240, 240}, {200, 200, 200}, 6, 1, "fixed");
    // Serves as the font loader: its load_font() answers any name with kFixedMetrics, so no real
    // font is needed.
    RecordingPainter loader;
    styles.load_font("default", loader);
    styles.load_font("dark", loader);
    return styles;
}

}  // namespace kestro::test
