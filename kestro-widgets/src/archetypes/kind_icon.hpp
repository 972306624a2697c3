// The icons that labels and displays show.
#pragma once

#include <array>
#include <string>

#include "kestro/codec/icon.hpp"
#include "kestro/style/rgb.hpp"

namespace kestro {

using KindIcon = std::array<PackedRgb, std::size_t{Icon::kSize} * Icon::kSize>;

/// The icon of that registry kind, without its alpha; null when there is none. Each file is read once, and the
/// pointer lasts until the next call.
const KindIcon* kind_icon(const std::string& name);

}  // namespace kestro
