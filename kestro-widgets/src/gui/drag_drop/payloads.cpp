/*
 * Converts between lists of strings and clipboard payloads. Writing stores the list as JSON beside
 * a plain form, either files or text, that other programs can use. Reading tries the JSON first
 * and then those plain forms.
 */
#include "kestro/gui/drag_drop/payloads.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/text.hpp"
#include "kestro/json/strings.hpp"

namespace kestro::drag_drop {
namespace {

using Items = std::vector<std::string>;

// Items a and b from left become {"source": "left", "items": ["a", "b"]}; the doubled braces in
// the format stand for single ones.
std::string items_json(const Items& items, std::string_view source) {
    Items quoted;
    for (const std::string& item : items) {
        quoted.push_back(json_quote(item));
    }
    return fmt::format(R"({{"source": {}, "items": [{}]}})", json_quote(source), join(quoted, ", "));
}

/// The strings of the list after the key "items". Nothing when there is none, or the text ends inside a string.
std::optional<Items> scan_items(std::string_view json) {
    // Without the key the inner search yields npos, and a search from there yields npos too, so
    // one check covers both cases.
    std::size_t offset = json.find('[', json.find(R"("items")"));
    if (offset == std::string_view::npos) {
        return std::nullopt;
    }
    Items items;
    // Whatever lies between strings is skipped, starting with the bracket itself. A ']' inside a
    // string does not end the list, since the string scanner consumes it.
    while (offset < json.size() && json[offset] != ']') {
        if (json[offset] != '"') {
            ++offset;
        } else if (auto item = scan_json_string(json, offset, JsonEscapes::Forgiving)) {
            items.push_back(std::move(*item));
        } else {
            return std::nullopt;
        }
    }
    return items;
}

Items non_blank_lines(std::string_view text) {
    Items kept;
    for (const std::string_view line : lines(text)) {
        // Trimming only decides whether a line counts; the line is kept with its spaces.
        if (!trim(line).empty()) {
            kept.emplace_back(line);
        }
    }
    return kept;
}

}  // namespace

ClipboardPayload list_items_payload(const Items& items, std::string_view source) {
    // The test for emptiness is needed because all_of is true for an empty list.
    const bool are_files =
        !items.empty() && std::ranges::all_of(items, [](const std::string& item) { return item.starts_with('/'); });
    ClipboardPayload payload =
        are_files ? ClipboardPayload::from_files(items, false) : ClipboardPayload::from_text(join(items, "\n"));
    payload.insert(kMimeListItems, items_json(items, source));
    return payload;
}

Items read_list_items(const ClipboardPayload& payload) {
    // An empty JSON list is an answer too, and stops the fallback to files and text.
    if (auto items = scan_items(payload.text(kMimeListItems).value_or(""))) {
        return std::move(*items);
    }
    if (Items files = payload.read_files(); !files.empty()) {
        return files;
    }
    return non_blank_lines(payload.read_text().value_or(""));
}

std::optional<std::string> payload_text(const ClipboardPayload& payload, std::string_view mime) {
    if (const auto bytes = payload.get(mime)) {
        return std::string(*bytes);
    }
    // Only these text names may be served from whatever text the payload holds; other formats must
    // be present exactly.
    const bool wants_text = mime == "STRING" || mime == clipboard::kMimeUtf8String || mime == clipboard::kMimeTextUtf8;
    return wants_text ? payload.read_text() : std::nullopt;
}

}  // namespace kestro::drag_drop
