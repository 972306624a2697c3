/*
 * Turns an image's type, dimensions and byte count into a one-line JSON object and back. Reading
 * is a search for quoted keys rather than a full JSON parse, so parse and json_field both rest on
 * from_value, and missing fields fall back to defaults.
 */
#include "kestro/gui/clipboard/image_meta.hpp"

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/text_filters.hpp"
#include "kestro/json/strings.hpp"

namespace kestro::clipboard {
namespace {

constexpr std::string_view kDefaultMime = "image/png";

/// The text from the key's value on; empty when there is no such key.
std::string_view from_value(std::string_view text, std::string_view key) {
    const std::string quoted = fmt::format("\"{}\"", key);
    const std::size_t key_start = text.find(quoted);
    if (key_start == std::string_view::npos) {
        return {};
    }
    // Skips the colon and spaces: for the key `width`, the text {"width": 640} yields 640} with
    // the rest still attached, so callers must stop at the value's end.
    const std::size_t start = text.find_first_not_of(": ", key_start + quoted.size());
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string read_mime(std::string_view text) {
    const std::string_view value = from_value(text, "mime");
    // A missing key and a value that is not a string both end up with the default type.
    if (!value.starts_with('"')) {
        return std::string(kDefaultMime);
    }
    std::size_t offset = 0;
    return scan_json_string(value, offset, JsonEscapes::Forgiving).value_or(std::string(kDefaultMime));
}

}  // namespace

// The opening brace is the only requirement: {} is accepted and gives image/png with zero sizes.
std::optional<ImageMeta> ImageMeta::parse(std::string_view text) {
    if (!trim_start(text).starts_with('{')) {
        return std::nullopt;
    }
    return ImageMeta{
        .mime = read_mime(text),
        .width = static_cast<std::uint32_t>(json_field(text, "width")),
        .height = static_cast<std::uint32_t>(json_field(text, "height")),
        .byte_len = saturate_cast<std::uint64_t>(json_field(text, "byte_len")),
    };
}

// The key names must match those that parse looks up. Doubled braces are fmt's way to write single
// ones.
std::string ImageMeta::to_json() const {
    return fmt::format(R"({{"mime": {}, "width": {}, "height": {}, "byte_len": {}}})", json_quote(mime), width, height,
                       byte_len);
}

std::string ImageMeta::summary() const {
    return fmt::format("{} {}x{} {} bytes", mime, width, height, byte_len);
}

// Zero stands for a missing key as well as for text that is not a number, so callers cannot tell
// these from a real 0.
std::int64_t json_field(std::string_view text, std::string_view key) {
    return parse_int<std::int64_t>(leading_integer_text(from_value(text, key))).value_or(0);
}

}  // namespace kestro::clipboard
