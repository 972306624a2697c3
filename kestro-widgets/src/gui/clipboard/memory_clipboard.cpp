/*
 * Keeps clipboard contents inside the object, one payload each for the primary and the clipboard
 * selection. Storing returns an offer that lists the accepted types, and reading hands out a copy,
 * so callers cannot alter a stored payload.
 */
#include "kestro/gui/clipboard/memory_clipboard.hpp"

#include <utility>

#include <fmt/core.h>

#include "kestro/base/text.hpp"

namespace kestro::clipboard {
namespace {

constexpr std::string_view kBackendName = "memory";

}  // namespace

// Builds the offer for a payload that was turned down: all its types count as dropped and
// `offered` stays empty, which summary() words as "nothing".
ClipOffer::ClipOffer(std::string backend_name, const ClipboardPayload& refused)
    : backend(std::move(backend_name)), dropped(refused.targets()) {}

std::string ClipOffer::summary() const {
    std::string line = fmt::format("{} offered {}", backend, offered.empty() ? "nothing" : join(offered, ", "));
    if (!dropped.empty()) {
        line += fmt::format("; dropped {}", join(dropped, ", "));
    }
    return line;
}

ClipOffer MemoryClipboard::set(ClipboardPayload payload, Selection selection) {
    ClipOffer offer;
    offer.backend = kBackendName;
    // Must be read before the payload is moved into its slot.
    offer.offered = payload.targets();
    slot(selection) = std::move(payload);
    owner_ = kBackendName;
    return offer;
}

ClipboardPayload MemoryClipboard::get(Selection selection) const {
    return selection == Selection::Primary ? primary_slot_ : clipboard_slot_;
}

void MemoryClipboard::clear(Selection selection) {
    slot(selection) = {};
}

ClipboardPayload& MemoryClipboard::slot(Selection selection) {
    return selection == Selection::Primary ? primary_slot_ : clipboard_slot_;
}

}  // namespace kestro::clipboard
