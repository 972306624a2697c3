/*
 * Holds a display scale with its font settings and converts logical lengths to device pixels.
 * Models with a new scale are made through create, which checks the ranges first, so that stepping
 * and explicit scales obey the same limits. The free functions read a scale from user text and
 * write one back in short form.
 */
#include "kestro/gui/hidpi/scale_model.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"

namespace kestro::hidpi {
namespace {

std::string range_error(std::string_view scale) {
    // The limits are spelled out as text and must be kept in step with is_valid_scale.
    return fmt::format("scale {} out of range 0.50..4.00", scale);
}

}  // namespace

Result<ScaleModel> ScaleModel::create(double scale, double base_font, double text_scale, std::string source) {
    if (!is_valid_scale(scale)) {
        return failure(range_error(format_shortest(scale)));
    }
    // NaN is tested by itself because both comparisons are false for it.
    if (std::isnan(text_scale) || text_scale < 0.5 || text_scale > 3.0) {
        return failure("text_scale out of range 0.5..3.0");
    }
    ScaleModel model;
    model.source_ = std::move(source);
    model.scale_ = scale;
    model.base_font_ = base_font;
    model.text_scale_ = text_scale;
    return model;
}

Result<ScaleModel> ScaleModel::explicit_scale(double scale) {
    return ScaleModel().with_scale(scale, "explicit");
}

Result<ScaleModel> ScaleModel::with_scale(double scale, std::string source) const {
    return create(scale, base_font_, text_scale_, std::move(source));
}

ScaleModel ScaleModel::step(int direction) const {
    const auto distance = [this](double preset) { return std::abs(preset - scale_); };
    // The scale need not be a preset: the step starts from the nearest one, and of two equally
    // near the earlier wins. Were the presets 1, 1.25 and 1.5, a step up from 1.3 would go by way
    // of 1.25 to 1.5.
    const std::ptrdiff_t nearest = std::ranges::min_element(kScalePresets, {}, distance) - kScalePresets.begin();
    // Zero counts as a step down. At either end the index stays on the outermost preset.
    const std::ptrdiff_t index = clamp_to(nearest + (direction > 0 ? 1 : -1), 0, std::ssize(kScalePresets) - 1);
    // value() relies on each preset being a valid scale.
    return with_scale(kScalePresets[static_cast<std::size_t>(index)], "stepped").value();
}

int ScaleModel::snap(double logical) const {
    // Halves round upwards, for negative values too: at scale 1.5, 1 becomes 2 and -1 becomes -1.
    return saturate_cast<int>(std::floor(logical * scale_ + 0.5));
}

int ScaleModel::device_length(double logical) const {
    // Keeps thin lines visible: 0.2 at scale 1.5 is 0.3, which would round to 0, and becomes 1.
    return logical > 0.0 ? std::max(snap(logical), 1) : snap(logical);
}

std::string ScaleModel::report(double logical_w, double logical_h) const {
    return fmt::format(
        "scale={}x source={} logical={}x{} device={}x{} font={} em={} radius={} inset={} row_h={} hairline={} "
        "text_scale={}",
        format_scale(scale_), source_, format_shortest(logical_w), format_shortest(logical_h), device_length(logical_w),
        device_length(logical_h), format_fixed(font(), 1), format_fixed(em(), 1), format_fixed(radius(), 1),
        format_fixed(inset(), 1), format_fixed(row_h(), 1), hairline(), format_shortest(text_scale_));
}

Result<std::optional<double>> parse_scale(std::string_view text) {
    std::string digits = to_lower(trim(text));
    if (digits.empty()) {
        // Blank text is a success without a value, which lets the caller choose the default.
        return std::optional<double>();
    }
    const bool percent = digits.ends_with('%');
    // At most one suffix is removed. "150%" gives 150 / 100 = 1.5, and "1.5x" gives 1.5 as it
    // stands.
    if (percent || digits.ends_with('x')) {
        digits.pop_back();
    }
    const std::optional<double> number = parse_f64(digits);
    if (!number) {
        return failure(fmt::format("invalid scale {} (want e.g. 1.5, 1.5x, 150%)", text));
    }
    const double scale = percent ? *number / 100.0 : *number;
    if (!is_valid_scale(scale)) {
        return failure(range_error(text));
    }
    return std::optional(scale);
}

std::string format_scale(double value) {
    std::string text = format_fixed(value, 2);
    // The decimal point stops the removal of zeros, so 10 goes from "10.00" to "10." and then
    // "10", while 1.5 goes from "1.50" to "1.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

}  // namespace kestro::hidpi
