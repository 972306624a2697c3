#include "kestro/gui/session/records.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"

#include "document.hpp"

namespace kestro::session {
namespace {

constexpr int kMaxPosition = 10'000;
constexpr int kMinWidth = 200;
constexpr int kMaxWidth = 7680;
constexpr int kMinHeight = 150;
constexpr int kMaxHeight = 4320;
constexpr double kMaxScroll = 10'000'000;
constexpr std::int64_t kMaxSelection = 1'000'000'000;
constexpr std::int64_t kMaxLine = 10'000'000;
constexpr std::int64_t kMaxColumn = 1'000'000;

std::string_view last_path_component(std::string_view path) {
    constexpr std::string_view kSeparators = "/\\";
    // Where a search finds nothing, npos + 1 is 0.
    path = path.substr(0, path.find_last_not_of(kSeparators) + 1);
    return path.substr(path.find_last_of(kSeparators) + 1);
}

template <typename T>
T read_integer(const Json& value, T fallback) {
    const double number = value.as_number().value_or(kNaN);
    return std::isfinite(number) ? saturate_cast<T>(number) : fallback;
}

std::int64_t read_clamped(const Json& value, std::int64_t fallback, std::int64_t low, std::int64_t high) {
    return clamp_to(read_integer(value, fallback), low, high);
}

double read_scroll(const Json& value) {
    const double offset = value.as_number().value_or(0.0);
    return std::isfinite(offset) ? clamp_to(offset, 0.0, kMaxScroll) : 0.0;
}

std::optional<Selection> read_selection(const Json& value) {
    if (!value.as_object()) {
        return std::nullopt;
    }
    const std::int64_t start = read_clamped(value["start"], 0, 0, kMaxSelection);
    const std::int64_t end = read_clamped(value["end"], start, 0, kMaxSelection);
    return Selection{std::min(start, end), std::max(start, end)};
}

std::optional<Cursor> read_cursor(const Json& value) {
    if (!value.as_object()) {
        return std::nullopt;
    }
    return Cursor{read_clamped(value["line"], 1, 1, kMaxLine), read_clamped(value["column"], 1, 1, kMaxColumn)};
}

Json number(std::int64_t value) {
    return static_cast<double>(value);
}

}  // namespace

std::string sanitize_text(std::string_view text, std::size_t max_chars, bool strip_paths) {
    std::string visible(text);
    std::erase_if(visible, [](unsigned char byte) { return byte < ' ' && byte != '\t'; });
    const std::string_view trimmed = trim(visible);
    return take_chars(strip_paths ? last_path_component(trimmed) : trimmed, max_chars);
}

WindowGeometry WindowGeometry::clamped(int x, int y, int width, int height, bool maximized, bool fullscreen) {
    return {
        .x = clamp_to(x, -kMaxPosition, kMaxPosition),
        .y = clamp_to(y, -kMaxPosition, kMaxPosition),
        .width = clamp_to(width, kMinWidth, kMaxWidth),
        .height = clamp_to(height, kMinHeight, kMaxHeight),
        .maximized = maximized,
        .fullscreen = fullscreen,
    };
}

WindowGeometry WindowGeometry::from_json(const SessionJson& value) {
    const WindowGeometry usual;
    return clamped(read_integer(value["x"], usual.x), read_integer(value["y"], usual.y),
                   read_integer(member_or(value, "width", value["w"]), usual.width),
                   read_integer(member_or(value, "height", value["h"]), usual.height), value["maximized"] == true,
                   value["fullscreen"] == true);
}

SessionJson WindowGeometry::to_json() const {
    return Json::object({
        {"x", x},
        {"y", y},
        {"width", width},
        {"height", height},
        {"maximized", maximized},
        {"fullscreen", fullscreen},
    });
}

std::string WindowGeometry::display() const {
    return fmt::format("{}x{}+{}+{}{}{}", width, height, x, y, maximized ? " max" : "", fullscreen ? " full" : "");
}

Result<SessionTab> SessionTab::create(std::string_view id, std::string_view title, bool pinned, bool strip_paths) {
    std::string clean_id = sanitize_text(id, kMaxIdChars, strip_paths);
    if (clean_id.empty()) {
        return failure("tab id must be non-empty");
    }
    std::string clean_title = sanitize_text(title.empty() ? clean_id : title, kMaxTitleChars, strip_paths);
    return SessionTab{std::move(clean_id), std::move(clean_title), pinned};
}

Result<SessionTab> SessionTab::from_json(const SessionJson& value, bool strip_paths) {
    if (const std::string* text = value.as_text()) {
        return create(*text, *text, false, strip_paths);
    }
    if (text_of(value["id"]).empty()) {
        return failure("bad tab entry");
    }
    return create(text_of(value["id"]), text_of(value["title"]), value["pinned"] == true, strip_paths);
}

SessionJson SessionTab::to_json() const {
    return Json::object({{"id", id}, {"title", title}, {"pinned", pinned}});
}

TabView TabView::from_json(const SessionJson& value) {
    return {
        .scroll_x = read_scroll(value["scroll_x"]),
        .scroll_y = read_scroll(value.as_number() ? value : value["scroll_y"]),
        .selection = read_selection(value["selection"]),
        .cursor = read_cursor(value["cursor"]),
    };
}

SessionJson TabView::to_json() const {
    Json::Obj members{{"scroll_x", scroll_x}, {"scroll_y", scroll_y}, {"selection", Json()}, {"cursor", Json()}};
    if (selection) {
        members["selection"] = Json::object({{"start", number(selection->start)}, {"end", number(selection->end)}});
    }
    if (cursor) {
        members["cursor"] = Json::object({{"line", number(cursor->line)}, {"column", number(cursor->column)}});
    }
    return members;
}

}  // namespace kestro::session
