/*
 * Builds a sample session and draws a card of findings about it. The page takes its state from
 * `demo_session`, then exercises the summary, the JSON writer, the restoring of the dock and the
 * scrubbing of extra data, turning each outcome into a line of text. The lines are complete before
 * drawing starts.
 */
#include "kestro/gui/session/demo.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/text.hpp"
#include "kestro/gui/docking/demo.hpp"
#include "kestro/gui/session/scrub.hpp"

namespace kestro::session {
namespace {

constexpr int kLinePitch = 22;

// Runs a small object through the scrubber and shows what is left; a scrubbing failure yields an
// empty string.
std::string scrubbed_sample() {
    const auto scrubbed = scrub_extra_json(Json::object({{"font_size", 13}, {"api_token", "example"}}));
    return scrubbed ? to_compact_text(*scrubbed) : "";
}

}  // namespace

SessionState demo_session(std::optional<std::string> theme) {
    SessionState state("session_demo");
    state.window = {.x = 120, .y = 80, .width = 1180, .height = 760};
    state.theme = std::move(theme);
    state.open_tabs = {
        {.id = "welcome", .title = "Welcome", .pinned = true},
        {.id = "main.py", .title = "main.py"},
        {.id = "session.py", .title = "session.py"},
        {.id = "notes", .title = "Release notes"},
    };
    state.active_id = "session.py";
    // Names the same four ids as `open_tabs`, with the active one first. The keys of `views` below
    // refer to these ids too.
    state.mru = {"session.py", "main.py", "notes", "welcome"};
    // The docking demo hands over text, so it is parsed into the session's own JSON value. If that
    // fails, the state keeps the dock it was constructed with.
    if (auto dock = parse_session_json(docking::demo_dock_layout().to_json())) {
        state.dock = std::move(*dock);
    }
    state.views["session.py"] = {.scroll_y = 420, .selection = Selection{128, 256}, .cursor = Cursor{42, 9}};
    state.views["main.py"] = {.scroll_y = 96};
    state.extra = Json::object({{"font_size", 13}, {"word_wrap", true}});
    state.strip_paths = true;
    // The state is given up to `sanitize`, and callers receive what that returns rather than the
    // fields as set above.
    return std::move(state).sanitize();
}

void session_page(Painter& painter, const PanelPalette& palette, const Rect& bounds) {
    const SessionState state = demo_session("dracula");
    const std::string findings[] = {
        session_summary(state),
        fmt::format("tabs: {} (active {})", join(state.tab_ids(), ", "), state.active_id.value_or("-")),
        fmt::format("json {} bytes, dock {}", to_pretty_text(state.to_json("2026-12-09T00:00:00Z")).size(),
                    dock_layout_from_session(state) ? "restores" : "dropped"),
        fmt::format("scrubbed extra: {}", scrubbed_sample()),
        "not encrypted: titles/layout visible to file readers",
    };

    const int top = draw_card(painter, palette, bounds, "19 Session persistence",
                              "v3 atomic save, migration, scrubbing, backup fallback");
    const int width = std::max(bounds.width, 20) - 32;
    int baseline = top + 8;
    for (const std::string& line : findings) {
        draw_text_clipped(painter, bounds.x + 16, baseline, line, palette.text, width);
        baseline += kLinePitch;
    }
}

}  // namespace kestro::session
