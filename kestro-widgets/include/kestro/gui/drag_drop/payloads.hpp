// What a drag of list items carries, and reading it back from any program's payload.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/gui/clipboard/payload.hpp"

namespace kestro::drag_drop {

using clipboard::ClipboardPayload;

/// {"source": "left", "items": ["a", "b"]}
inline constexpr const char* kMimeListItems = "application/x-veltrano-list-items";

/// The items as JSON and as lines of text; also as file lists when all of them are absolute paths.
ClipboardPayload list_items_payload(const std::vector<std::string>& items, std::string_view source);

/// The items of the JSON entry, else the payload's files, else the lines of its text that are not blank.
std::vector<std::string> read_list_items(const ClipboardPayload& payload);

/// The bytes that a requester of one type receives. Any text stands in for a missing "STRING", "UTF8_STRING" or
/// "text/plain;charset=utf-8".
std::optional<std::string> payload_text(const ClipboardPayload& payload, std::string_view mime);

inline std::vector<std::string> read_payload_files(const ClipboardPayload& payload) {
    return payload.read_files();
}

}  // namespace kestro::drag_drop
