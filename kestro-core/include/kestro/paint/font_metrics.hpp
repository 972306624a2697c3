// The measures of a font, and where to get them.
#pragma once

#include <optional>
#include <string_view>

namespace kestro {

/// In pixels.
struct FontMetrics {
    int ascent = 0;
    int descent = 0;
    int char_width = 0;  ///< of the widest character

    bool operator==(const FontMetrics&) const = default;
};

class FontLoader {
public:
    virtual ~FontLoader() = default;

    /// Opens the core font of that name or pattern; nothing when there is none.
    virtual std::optional<FontMetrics> load_font(std::string_view name) = 0;
};

}  // namespace kestro
