// Right-to-left layout: mirroring and script detection. Glyphs are neither shaped nor reordered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"

namespace kestro::i18n {

enum class TextDirection { Ltr, Rtl };

/// Turns "start", "end" or "center" into "left", "right" or "center".
[[nodiscard]] Result<std::string_view> resolve_align(bool rtl, std::string_view align);

/// The left edge of each box in a row that begins `start` pixels from the container's leading side.
std::vector<int> layout_run(const std::vector<int>& widths, int container_width, bool rtl, int gap, int start);

/// Wraps embedded text in marks that keep its direction from affecting what surrounds it.
std::string isolate_bidi(std::string_view text);

bool contains_rtl(std::string_view text);

/// Nothing for a text of digits, punctuation and symbols only.
std::optional<TextDirection> first_strong_direction(std::string_view text);

}  // namespace kestro::i18n
