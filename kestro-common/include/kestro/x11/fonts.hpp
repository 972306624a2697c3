// Finding and opening the server's core fonts. A font stays open for as long as its connection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kestro/x11/backend.hpp"

namespace kestro {

/// The font of the built-in styles.
inline constexpr std::string_view kDefaultFontName = "-misc-fixed-medium-r-normal--13-*";

/// When none opens, the error is that of the last name.
[[nodiscard]] Result<XId> open_first_font(X11Backend& backend, const std::vector<std::string>& names);

/// `kDefaultFontName`, or else "fixed".
[[nodiscard]] Result<XId> open_default_font(X11Backend& backend);

/// The first font that opens and also gives its metrics.
std::optional<LoadedFont> load_first_font(X11Backend& backend, const std::vector<std::string>& names);

/// 11 and 3 when the font gives no metrics.
std::pair<std::int16_t, std::int16_t> font_ascent_descent(X11Backend& backend, XId font);

/// Empty on any failure.
std::vector<std::string> list_fonts(X11Backend& backend, std::string_view pattern, std::uint16_t max_count);

/// Whether the font exists and takes one byte for each character. It is closed again.
bool probe_font(X11Backend& backend, std::string_view name);

}  // namespace kestro
