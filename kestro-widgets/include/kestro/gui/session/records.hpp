// The small records of a session. Their readers trust nothing: what is missing, of the wrong kind or not finite
// takes its default, and numbers are clamped into range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"
#include "kestro/gui/session/json.hpp"

namespace kestro::session {

/// Removes the characters below U+0020 except the tab, trims, with `strip_paths` keeps only the last component of a
/// path, and cuts to `max_chars`.
std::string sanitize_text(std::string_view text, std::size_t max_chars, bool strip_paths);

struct WindowGeometry {
    /// The position within 10,000 pixels of the origin, the size from 200x150 to 7680x4320.
    static WindowGeometry clamped(int x, int y, int width, int height, bool maximized, bool fullscreen);

    static WindowGeometry from_json(const SessionJson& value);
    SessionJson to_json() const;

    /// "1920x1080+0+0 max full"
    std::string display() const;

    bool operator==(const WindowGeometry&) const = default;

    int x = 80;
    int y = 60;
    int width = 980;
    int height = 640;
    bool maximized = false;
    bool fullscreen = false;
};

struct SessionTab {
    /// Cleans both texts, and fails when nothing is left of the id. An empty title stands for the id.
    [[nodiscard]] static Result<SessionTab> create(std::string_view id, std::string_view title, bool pinned,
                                                   bool strip_paths = false);

    /// Older files give a tab as one text.
    [[nodiscard]] static Result<SessionTab> from_json(const SessionJson& value, bool strip_paths);
    SessionJson to_json() const;

    bool operator==(const SessionTab&) const = default;

    std::string id;
    std::string title;
    bool pinned = false;
};

struct Selection {
    std::int64_t start = 0;
    std::int64_t end = 0;

    bool operator==(const Selection&) const = default;
};

struct Cursor {
    std::int64_t line = 1;
    std::int64_t column = 1;

    bool operator==(const Cursor&) const = default;
};

struct TabView {
    /// Older files give a view as one number, its `scroll_y`.
    static TabView from_json(const SessionJson& value);
    SessionJson to_json() const;

    bool operator==(const TabView&) const = default;

    double scroll_x = 0.0;
    double scroll_y = 0.0;
    std::optional<Selection> selection;
    std::optional<Cursor> cursor;
};

}  // namespace kestro::session
