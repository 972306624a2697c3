/*
 * Turns a ShapeSpec into pixels on a painter. draw_shape skips empty boxes and draws those too
 * large to rasterise as flat rectangles. For the others it takes the image from the cache,
 * rendering it on a miss, and offers it to draw_argb. If that declines, put_covered_runs sends
 * only the covered parts, in blocks found by row_spans.
 */
#include "kestro/paint/shape.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "kestro/base/numbers.hpp"
#include "kestro/paint/accel.hpp"

#include "paint/render_state.hpp"

namespace kestro {
namespace {

constexpr std::uint64_t kShapeKeySeed = 0xA4D3D10339246DBF;
// Packed colours are unsigned, so -1 keeps a missing border or highlight distinct from every real
// colour.
constexpr std::int64_t kNoColor = -1;
// Pixels with less than 5 of 255 coverage, under 2 percent, are left out of the runs.
constexpr std::uint8_t kMinPaintedCoverage = 5;

/// Sends one part of the shape's image, whose top-left corner goes to (x, y).
void put_block(Painter& painter, int x, int y, const RenderedShape& shape, ColumnSpan columns, int top, int rows,
               std::vector<PackedRgb>& gathered) {
    const int width = columns.end - columns.start;
    // The buffer is shared by successive blocks, so the rows of the last one must go first.
    gathered.clear();
    for (int row = top; row < top + rows; ++row) {
        const auto first = shape.pixels.begin() + std::ptrdiff_t{row} * shape.width + columns.start;
        gathered.insert(gathered.end(), first, first + width);
    }
    painter.put_image(saturating_add(x, columns.start), saturating_add(y, top), width, rows, gathered);
}

/// Paints the covered pixels as they are, with one image for each run of a group of rows that have the same runs.
void put_covered_runs(Painter& painter, int x, int y, const RenderedShape& shape) {
    // Without a mask entry for every pixel there are no reliable runs, so the whole image is sent.
    if (shape.pixels.size() != shape.mask.size()) {
        painter.put_image(x, y, shape.width, shape.height, shape.pixels);
        return;
    }
    std::vector<ColumnSpan> runs = take_spans(0);
    std::vector<ColumnSpan> next_runs = take_spans(0);
    std::vector<PackedRgb> gathered = take_pixels(0);
    int top = 0;
    // The loop goes one row past the image: row_spans finds nothing there, which differs from the
    // last group and so sends it.
    for (int row = 0; row <= shape.height; ++row) {
        row_spans(shape, row, next_runs);
        if (next_runs != runs) {
            for (const ColumnSpan run : runs) {
                put_block(painter, x, y, shape, run, top, row - top, gathered);
            }
            // The group ends where the runs change: if rows 0 to 3 all have the run 2 to 8, they
            // go out as one image 6 wide and 4 high. Swapping keeps both buffers in use.
            runs.swap(next_runs);
            top = row;
        }
    }
    give_spans(std::move(runs));
    give_spans(std::move(next_runs));
    give_pixels(std::move(gathered));
}

void draw_flat_box(Painter& painter, int x, int y, const ShapeSpec& spec) {
    // Limiting the border to half the shorter side keeps the inner rectangle from getting a
    // negative size.
    const int inset = spec.border ? clamp_to(spec.border->width, 0, std::min(spec.w, spec.h) / 2) : 0;
    if (inset > 0) {
        painter.set_color(spec.border->color);
        painter.fill_rect(x, y, spec.w, spec.h);
    }
    painter.set_color(spec.fill_top.mix(spec.fill_bottom, 0.5F));
    painter.fill_rect(saturating_add(x, inset), saturating_add(y, inset), spec.w - 2 * inset, spec.h - 2 * inset);
}

}  // namespace

void ShapeSpec::set_fill(const Gradient& fill) {
    fill_top = fill.top;
    fill_bottom = fill.bottom;
}

void ShapeSpec::set_shadow(const Shadow& shadow) {
    shadow_dx = shadow.dx;
    shadow_dy = shadow.dy;
    shadow_blur = shadow.blur;
    shadow_alpha = shadow.alpha;
    shadow_color = shadow.color;
}

std::int64_t ShapeSpec::pad() const {
    const std::int64_t offset = std::max(std::abs(std::int64_t{shadow_dx}), std::abs(std::int64_t{shadow_dy}));
    // Blur 6 with offsets 0 and 3 gives a margin of 6 + 3 + 2 = 11. Without a shadow, one pixel
    // leaves room for the softened edge.
    return has_shadow() ? shadow_blur + offset + 2 : 1;
}

std::uint64_t shape_key(const ShapeSpec& spec) {
    // Whatever affects the image must be part of the key, or different shapes would share one
    // cached image. The shadow's alpha counts in thousandths, so 0.25 enters as 250 and finer
    // differences are dropped.
    const std::array<std::int64_t, 14> words{
        spec.w,
        spec.h,
        spec.radius,
        spec.fill_top.to_u32(),
        spec.fill_bottom.to_u32(),
        spec.border ? spec.border->color.to_u32() : kNoColor,
        spec.border ? spec.border->width : 0,
        spec.highlight ? spec.highlight->to_u32() : kNoColor,
        spec.backdrop.to_u32(),
        spec.shadow_dx,
        spec.shadow_dy,
        spec.shadow_blur,
        saturate_cast<std::int64_t>(spec.shadow_alpha * 1000),
        spec.shadow_color.to_u32(),
    };
    return cache_key(kShapeKeySeed, words);
}

void draw_shape(Painter& painter, int x, int y, const ShapeSpec& spec) {
    if (spec.w <= 0 || spec.h <= 0) {
        return;
    }
    // pad() is 64 bits wide, so these sums cannot overflow. Checking here matters because
    // RenderedShape requires an image that can be rasterised.
    if (!can_rasterize(spec.w + 2 * spec.pad(), spec.h + 2 * spec.pad())) {
        draw_flat_box(painter, x, y, spec);
        return;
    }
    const std::uint64_t key = shape_key(spec);
    // Capturing the spec by reference is enough, because cached_shape calls the lambda before it
    // returns.
    const SharedShape shape = cached_shape(key, [&spec] { return render_rounded_rect(spec); });
    // Moving the image out by its margin puts the corner of the box itself at (x, y).
    const int left = saturating_sub(x, shape->pad);
    const int top = saturating_sub(y, shape->pad);
    if (!painter.draw_argb(left, top, *shape, key, spec.backdrop)) {
        count_fallback_draw();
        put_covered_runs(painter, left, top, *shape);
    }
}

void row_spans(const RenderedShape& shape, int row, std::vector<ColumnSpan>& out) {
    out.clear();
    // The width is tested first because it is the divisor below; rows outside the mask give no
    // spans.
    if (shape.width < 1 || row < 0 || static_cast<std::size_t>(row) >= shape.mask.size() / shape.width) {
        return;
    }
    const auto painted = [](std::uint8_t coverage) { return coverage >= kMinPaintedCoverage; };
    const std::uint8_t* const first = &shape.mask[static_cast<std::size_t>(row) * shape.width];
    const std::uint8_t* const last = first + shape.width;
    // Ends are exclusive: coverages 0, 9, 200, 3, 40 give the spans 1 to 3 and 4 to 5.
    for (const std::uint8_t* start = std::find_if(first, last, painted); start != last;) {
        const std::uint8_t* const end = std::find_if_not(start, last, painted);
        out.push_back({static_cast<int>(start - first), static_cast<int>(end - first)});
        start = std::find_if(end, last, painted);
    }
}

}  // namespace kestro
