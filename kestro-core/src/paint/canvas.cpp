#include "kestro/paint/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kestro/base/numbers.hpp"
#include "kestro/paint/accel.hpp"
#include "kestro/paint/blend.hpp"
#include "kestro/style/style.hpp"

namespace kestro {
namespace {

constexpr PackedRgb kInitialColor = 0x202020;
constexpr int kPatternBlue = 100;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

double to_degrees(int angle) {
    return static_cast<double>(angle) / kDegree;
}

/// Whether the direction (u, v), with v pointing down, lies in the slice.
bool in_slice(double u, double v, int start_angle, int extent) {
    if (extent >= kFullCircle) {
        return true;
    }
    const double signed_angle = std::atan2(-v, u) / kRadiansPerDegree;
    const double angle = signed_angle < 0 ? signed_angle + 360 : signed_angle;
    // A slice may be given from any turn, such as -45 degrees for 315.
    const double start = to_degrees(floor_mod(start_angle, kFullCircle));
    const double end = start + to_degrees(extent);
    return angle >= start ? angle < end : angle < end - 360;
}

}  // namespace

void Canvas::resize(int width, int height) {
    pixels_.assign(static_cast<std::size_t>(std::max(width, 1)) * std::max(height, 1), kInitialColor);
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

PackedRgb Canvas::pixel(int x, int y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_ ? pixels_[static_cast<std::size_t>(y) * width_ + x] : 0;
}

std::uint64_t Canvas::count_colour(PackedRgb color, int x, int y, int width, int height) const {
    const Area area = clip(x, y, width, height);
    Wide count = 0;
    if (color == 0 && width > 0 && height > 0) {
        count = Wide{width} * height - Wide{area.right - area.left} * (area.bottom - area.top);
    }
    for (int row = area.top; row < area.bottom; ++row) {
        for (int column = area.left; column < area.right; ++column) {
            count += pixel(column, row) == color ? 1 : 0;
        }
    }
    return count;
}

RgbImage Canvas::to_image() const {
    RgbImage image{static_cast<std::uint32_t>(width_), static_cast<std::uint32_t>(height_)};
    image.pixels.reserve(pixels_.size() * 3);
    for (const PackedRgb color : pixels_) {
        for (const int shift : {16, 8, 0}) {
            image.pixels.push_back(static_cast<std::uint8_t>(color >> shift));
        }
    }
    return image;
}

void Canvas::clear(PackedRgb color) {
    std::ranges::fill(pixels_, color);
}

void Canvas::fill_rect(int x, int y, int width, int height, PackedRgb color) {
    fill(clip(x, y, width, height), color);
}

void Canvas::fill_test_pattern() {
    const auto ramp = [](int position, int size) {
        return saturate_cast<int>(position * 255.0 / std::max(size - 1, 1));
    };
    auto target = pixels_.begin();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            *target++ = Rgb{ramp(x, width_), ramp(y, height_), kPatternBlue}.to_u32();
        }
    }
}

void Canvas::draw_rect(int x, int y, int width, int height) {
    if (width < 0 || height < 0) {
        return;
    }
    const Wide pen = std::min(line_width_, std::min(width, height) / 2 + 1);
    const Wide columns = Wide{width} + 1;
    const Wide rows = Wide{height} + 1;
    fill(clip(x, y, columns, pen), color_);
    fill(clip(x, y + rows - pen, columns, pen), color_);
    fill(clip(x, y, pen, rows), color_);
    fill(clip(x + columns - pen, y, pen, rows), color_);
}

void Canvas::fill_arc(int x, int y, int width, int height, int start_angle, int extent) {
    const Area area = clip(x, y, width, height);
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    for (int row = area.top; row < area.bottom; ++row) {
        const double v = (row + 0.5 - (y + ry)) / ry;
        for (int column = area.left; column < area.right; ++column) {
            const double u = (column + 0.5 - (x + rx)) / rx;
            if (u * u + v * v <= 1 && in_slice(u, v, start_angle, extent)) {
                row_of(area, row)[column - area.left] = color_;
            }
        }
    }
}

void Canvas::draw_arc(int x, int y, int width, int height, int start_angle, int extent) {
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    const int steps = 2 * std::max(extent / kDegree, 1) + 8;
    for (int step = 0; step <= steps; ++step) {
        const double degrees = static_cast<double>(step) / steps * to_degrees(extent) + to_degrees(start_angle);
        const double angle = degrees * kRadiansPerDegree;
        fill_rect(round_to<int>(x + rx + std::cos(angle) * rx), round_to<int>(y + ry - std::sin(angle) * ry), 1, 1);
    }
}

void Canvas::draw_line(int x1, int y1, int x2, int y2) {
    const Wide dx = std::abs(Wide{x2} - x1);
    const Wide dy = std::abs(Wide{y2} - y1);
    const int step_x = x1 < x2 ? 1 : -1;
    const int step_y = y1 < y2 ? 1 : -1;
    const bool steep = dx < dy;
    Wide error = dx - dy;
    for (int x = x1, y = y1;;) {
        fill_rect(x, y, steep ? line_width_ : 1, steep ? 1 : line_width_);
        if (x == x2 && y == y2) {
            return;
        }
        const Wide doubled = 2 * error;
        if (doubled >= -dy) {
            error -= dy;
            x += step_x;
        }
        if (doubled <= dx) {
            error += dx;
            y += step_y;
        }
    }
}

int Canvas::text_width(std::string_view text) {
    return Style{.font_metrics = metrics_}.text_width(text);
}

bool Canvas::draw_argb(int x, int y, const RenderedShape& shape, std::uint64_t /*key*/, Rgb backdrop) {
    if (accel_mode() == AccelMode::Off) {
        return false;
    }
    place_image(x, y, shape.width, shape.height, premultiply_shape(shape, backdrop), blend_over_rgb);
    return true;
}

void Canvas::put_image(int x, int y, int width, int height, std::span<const PackedRgb> pixels) {
    place_image(x, y, width, height, pixels, [](std::span<PackedRgb> row, std::span<const PackedRgb> source) {
        std::ranges::copy(source, row.begin());
    });
}

Canvas::Area Canvas::clip(Wide x, Wide y, Wide width, Wide height) const {
    const auto within = [](Wide value, int low, int high) { return static_cast<int>(clamp_to(value, low, high)); };
    const int left = within(x, 0, width_);
    const int top = within(y, 0, height_);
    return {left, top, within(x + width, left, width_), within(y + height, top, height_)};
}

std::span<PackedRgb> Canvas::row_of(const Area& area, int y) {
    return std::span(pixels_).subspan(static_cast<std::size_t>(y) * width_ + area.left, area.right - area.left);
}

void Canvas::fill(const Area& area, PackedRgb color) {
    for (int row = area.top; row < area.bottom; ++row) {
        std::ranges::fill(row_of(area, row), color);
    }
}

void Canvas::place_image(int x, int y, int width, int height, std::span<const std::uint32_t> image,
                         void (*combine)(std::span<PackedRgb>, std::span<const std::uint32_t>)) {
    const Area area = clip(x, y, width, height);
    for (int row = area.top; row < area.bottom; ++row) {
        const auto offset = static_cast<std::size_t>((Wide{row} - y) * width + (Wide{area.left} - x));
        if (offset < image.size()) {
            const std::span<PackedRgb> target = row_of(area, row);
            combine(target, image.subspan(offset, std::min(target.size(), image.size() - offset)));
        }
    }
}

}  // namespace kestro
