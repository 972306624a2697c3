// The clipboard backend that keeps payloads inside the process.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kestro/gui/clipboard/payload.hpp"

namespace kestro::clipboard {

enum class Selection { Clipboard, Primary };

/// What a backend made of a payload.
struct ClipOffer {
    ClipOffer() = default;

    /// The report of a backend that could keep none of the payload's types.
    ClipOffer(std::string backend_name, const ClipboardPayload& refused);

    /// "memory offered a, b; dropped c"
    std::string summary() const;

    std::string backend;
    std::vector<std::string> offered;
    std::vector<std::string> dropped;
};

/// Other programs do not see it: it owns no X11 selection.
class MemoryClipboard {
public:
    ClipOffer set(ClipboardPayload payload, Selection selection);

    /// An empty payload when nothing is stored.
    ClipboardPayload get(Selection selection) const;

    void clear(Selection selection);

    /// The backend that last took ownership; nothing until the first `set`.
    const std::optional<std::string>& owner() const { return owner_; }

private:
    ClipboardPayload& slot(Selection selection);

    ClipboardPayload clipboard_slot_;
    ClipboardPayload primary_slot_;
    std::optional<std::string> owner_;
};

}  // namespace kestro::clipboard
