#include "kestro/paint/area_graph.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "kestro/base/misuse.hpp"

#include "paint/raster.hpp"
#include "paint/render_state.hpp"

namespace kestro {
namespace {

constexpr float kTopMargin = 6;
constexpr float kBottomMargin = 2;
constexpr float kGlowReach = 7;
constexpr float kGlowStrength = 0.18F;
constexpr std::int64_t kGraphKeyTag = 2;

float value_to_y(double value, int height) {
    const float bottom = static_cast<float>(height) - kBottomMargin;
    return bottom - static_cast<float>(clamp_to(value, 0.0, 1.0)) * (bottom - kTopMargin);
}

float catmull_rom(float p0, float p1, float p2, float p3, float f) {
    const float f2 = f * f;
    return 0.5F *
           (2 * p1 + (p2 - p0) * f + (2 * p0 - 5 * p1 + 4 * p2 - p3) * f2 + (3 * p1 - p0 - 3 * p2 + p3) * (f2 * f));
}

/// The curve's y in each column.
std::vector<float> trace_curve(std::span<const double> values, int width, int height) {
    const std::ptrdiff_t last = std::ssize(values) - 1;
    const auto y_at = [&](std::ptrdiff_t index) { return value_to_y(values[clamp_to(index, 0, last)], height); };
    const auto steps = static_cast<float>(std::max<std::ptrdiff_t>(last, 1));
    std::vector<float> curve = take_floats(width);
    for (int column = 0; column < width; ++column) {
        const float position = static_cast<float>(column) / static_cast<float>(width - 1) * steps;
        const auto k = saturate_cast<std::ptrdiff_t>(position);
        curve.push_back(catmull_rom(y_at(k - 1), y_at(k), y_at(k + 1), y_at(k + 2), position - static_cast<float>(k)));
    }
    return curve;
}

/// The layers of one row, from the bottom one up.
struct RowShader {
    Rgb background;
    Rgb area;
    float area_alpha;
    Rgb glow;
    Rgb line;
    float line_reach;

    /// `depth` is the distance below the curve, and `room` that from the curve to the bottom edge.
    Rgb color_at(float depth, float room) const {
        Rgb color = background;
        if (area_alpha != 0 && depth > 0) {
            const float fade = std::pow(1 - clamp_unit(depth / std::max(room, 1.0F)), 0.7F);
            color = color.mix(area, fade * area_alpha * std::min(1.0F, depth + 0.5F));
        }
        const float distance = std::abs(depth);
        if (distance < kGlowReach) {
            const float nearness = 1 - distance / kGlowReach;
            color = color.mix(glow, kGlowStrength * (nearness * nearness));
        }
        return distance < line_reach ? color.mix(line, line_reach - distance) : color;
    }
};

std::uint64_t graph_key(const Palette& palette, int w, int h, std::span<const double> values,
                        const Gradient& background) {
    std::vector<std::int64_t> words = take_words(values.size() + 8);
    words = {kGraphKeyTag,
             w,
             h,
             palette.gradient_from.to_u32(),
             palette.gradient_to.to_u32(),
             background.top.to_u32(),
             background.bottom.to_u32(),
             saturate_cast<std::int64_t>(palette.graph_fill_alpha * 1000)};
    for (const double value : values) {
        // A missing value leaves a gap, so it must not share its key with zero.
        words.push_back(saturate_cast<std::int64_t>(std::isnan(value) ? -kInfinity : value * 10'000));
    }
    const std::uint64_t key = cache_key(std::rotl(std::uint64_t{FastHash{}(words.size())}, 5), words);
    give_words(std::move(words));
    return key;
}

void draw_plain_graph(Painter& painter, Rgb line, int x, int y, int w, int h, std::span<const double> values,
                      Rgb background) {
    const std::size_t steps = std::max<std::size_t>(values.size() - 1, 1);
    const auto x_at = [&](std::size_t index) { return saturating_add(x, static_cast<int>(index * (w - 1) / steps)); };
    const auto value_at = [&](std::size_t index) { return values[std::min(index, values.size() - 1)]; };
    const auto y_at = [&](std::size_t index) {
        return saturating_add(y, round_to<int>(value_to_y(value_at(index), h)));
    };
    painter.set_color(background);
    painter.fill_rect(x, y, w, h);
    painter.set_color(line);
    for (std::size_t i = 0; i < steps; ++i) {
        if (!std::isnan(value_at(i)) && !std::isnan(value_at(i + 1))) {
            painter.draw_line(x_at(i), y_at(i), x_at(i + 1), y_at(i + 1));
        }
    }
}

}  // namespace

RenderedShape render_area_graph(int w, int h, std::span<const double> values, const Gradient& fill,
                                const Gradient& background, float fill_alpha, float line_width) {
    require(!values.empty(), "values must not be empty");
    RenderedShape image(std::max(w, 2), std::max(h, 2), 0, 0);
    std::ranges::fill(image.mask, kOpaque);
    std::vector<float> curve = trace_curve(values, image.width, image.height);

    const auto height = static_cast<float>(image.height);
    RowShader shader{.area_alpha = fill_alpha,
                     .glow = fill.top,
                     .line = fill.top.lighten(0.08F),
                     .line_reach = line_width * 0.5F + 0.5F};
    auto pixel = image.pixels.begin();
    for (int row = 0; row < image.height; ++row) {
        const float t = static_cast<float>(row) / (height - 1);
        shader.background = background.top.mix(background.bottom, t);
        shader.area = fill.top.mix(fill.bottom, t);
        for (const float curve_y : curve) {
            *pixel++ = shader.color_at(pixel_center(row) - curve_y, height - curve_y).to_u32();
        }
    }
    give_floats(std::move(curve));
    return image;
}

void draw_area_graph(Painter& painter, const Palette& palette, int x, int y, int w, int h,
                     std::span<const double> values, const Gradient& background) {
    if (w <= 0 || h <= 0 || values.empty()) {
        return;
    }
    if (!can_rasterize(w, h)) {
        draw_plain_graph(painter, palette.gradient_from, x, y, w, h, values, background.top);
        return;
    }
    const SharedShape graph = cached_shape(graph_key(palette, w, h, values, background), [&] {
        return render_area_graph(w, h, values, {palette.gradient_from, palette.gradient_to}, background,
                                 palette.graph_fill_alpha, palette.graph_line_width);
    });
    painter.put_image(x, y, graph->width, graph->height, graph->pixels);
}

}  // namespace kestro
