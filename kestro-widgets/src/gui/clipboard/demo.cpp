/*
 * Paints a page that shows a small table passing through an in-memory clipboard. The table is
 * stored, read back, and listed with one row per MIME type, giving its size and a short preview.
 * The clipboard lives only for the one call, so painting leaves no state behind.
 */
#include "kestro/gui/clipboard/demo.hpp"

#include <fmt/core.h>

#include "kestro/gui/clipboard/memory_clipboard.hpp"

namespace kestro::clipboard {
namespace {

constexpr int kLineHeight = 22;
constexpr std::size_t kPreviewChars = 20;

ClipboardPayload demo_table() {
    const ClipRow header{"Widget", "Count", "Visible"};
    return ClipboardPayload::from_table({{"GtkButton", 3.0, true}, {"GtkEntry", 5.0, false}}, header);
}

}  // namespace

void clipboard_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    MemoryClipboard board;
    const ClipOffer offer = board.set(demo_table(), Selection::Clipboard);
    const ClipboardPayload payload = board.get(Selection::Clipboard);

    int baseline = draw_card(painter, palette, page, "3 Rich clipboard", offer.summary());
    for (const std::string& mime : payload.targets()) {
        // `get` can be dereferenced without a test because the type comes from the same payload's
        // targets().
        const std::string line =
            fmt::format("{} ({} B) {}", mime, payload.get(mime)->size(), payload.preview(mime, kPreviewChars));
        draw_list_row(painter, palette, page, baseline, line, palette.text);
        baseline += kLineHeight;
    }
    draw_text_clipped(painter, page.x + 16, baseline + 4,
                      "memory backend; X11 selection owner NOT implemented (see docs)", palette.warning,
                      inner_width(page));
}

}  // namespace kestro::clipboard
