// How logical units map to device pixels on a dense screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"

namespace kestro::hidpi {

inline constexpr std::array kScalePresets{1.0, 1.25, 1.5, 1.75, 2.0};

constexpr bool is_valid_scale(double scale) {
    return scale >= 0.5 && scale <= 4.0;
}

class ScaleModel {
public:
    ScaleModel() = default;

    [[nodiscard]] static Result<ScaleModel> create(double scale, double base_font, double text_scale,
                                                   std::string source);

    /// With the default font and the source "explicit".
    [[nodiscard]] static Result<ScaleModel> explicit_scale(double scale);

    [[nodiscard]] Result<ScaleModel> with_scale(double scale, std::string source) const;

    /// The preset above the nearest one for a positive direction, else the one below.
    [[nodiscard]] ScaleModel step(int direction) const;

    const std::string& source() const { return source_; }
    double scale() const { return scale_; }
    double base_font() const { return base_font_; }
    double text_scale() const { return text_scale_; }

    /// The nearest device pixel, halves going up.
    int snap(double logical) const;

    /// `snap`, except that a positive length never vanishes.
    int device_length(double logical) const;

    // In device pixels.
    double font() const { return base_font_ * scale_ * text_scale_; }
    double em() const { return 1.2 * font(); }
    double radius() const { return 0.5 * font(); }
    double inset() const { return 4.0 * scale_ + 0.5 * font(); }
    double row_h() const { return 2.4 * font(); }
    int hairline() const { return device_length(1.0); }

    /// One line of key=value pairs for a window of this logical size.
    std::string report(double logical_w, double logical_h) const;

private:
    std::string source_ = "explicit";
    double scale_ = 1.0;
    double base_font_ = 13.0;
    double text_scale_ = 1.0;
};

/// Reads "1.5", "1.5x" or "150%". A blank text gives no scale, which is not an error.
[[nodiscard]] Result<std::optional<double>> parse_scale(std::string_view text);

/// At most two decimals, without trailing zeros.
std::string format_scale(double value);

}  // namespace kestro::hidpi
