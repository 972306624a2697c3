// The description that travels beside an image on the clipboard.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestro::clipboard {

struct ImageMeta {
    std::string mime;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t byte_len = 0;

    /// Nothing unless the text begins with "{". What cannot be read is "image/png" or 0.
    static std::optional<ImageMeta> parse(std::string_view text);

    std::string to_json() const;

    /// "image/png 64x48 900 bytes"
    std::string summary() const;

    bool operator==(const ImageMeta&) const = default;
};

/// The whole number after the first occurrence of the quoted key, or 0.
std::int64_t json_field(std::string_view text, std::string_view key);

}  // namespace kestro::clipboard
