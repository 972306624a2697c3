// Colours.
#pragma once

#include <cstdint>

namespace kestro {

/// 0x00RRGGBB
using PackedRgb = std::uint32_t;

/// Channels are normally 0..255, but are clamped only when the colour is packed.
///
/// The blends clamp their amount to 0..1 (NaN gives black), work in 32-bit float and round half away from zero.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    static constexpr Rgb from_u32(PackedRgb packed) {
        return {static_cast<int>(packed >> 16 & 0xFF), static_cast<int>(packed >> 8 & 0xFF),
                static_cast<int>(packed & 0xFF)};
    }

    constexpr PackedRgb to_u32() const {
        const auto byte = [](int channel) {
            return static_cast<PackedRgb>(channel < 0 ? 0 : channel > 255 ? 255 : channel);
        };
        return byte(r) << 16 | byte(g) << 8 | byte(b);
    }

    /// This colour at 0, `other` at 1.
    [[nodiscard]] Rgb mix(Rgb other, float amount) const;
    [[nodiscard]] Rgb darken(float amount) const { return mix({0, 0, 0}, amount); }
    [[nodiscard]] Rgb lighten(float amount) const { return mix({255, 255, 255}, amount); }

    bool operator==(const Rgb&) const = default;
};

}  // namespace kestro
