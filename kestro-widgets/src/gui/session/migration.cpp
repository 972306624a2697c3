/*
 * Brings a session document of an older version up to version 3. The version is read and checked
 * first, then the upgrades run one after the other, each building a new document from the previous
 * one. The first step can therefore leave gaps that the second fills. Members that a step does not
 * carry over are lost.
 */
#include "kestro/gui/session/migration.hpp"

#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/gui/session/state.hpp"

#include "document.hpp"

namespace kestro::session {
namespace {

Result<int> read_version(const Json& document) {
    // A value that is no number becomes NaN, which the finite test below rejects; a fraction such
    // as 2.5 fails the comparison with its truncated self.
    const double number = document["version"].as_number().value_or(kNaN);
    if (!std::isfinite(number) || number != std::trunc(number)) {
        return failure(fmt::format("missing/invalid version {}", debug_form(document.get("version"))));
    }
    // Saturating keeps a huge number such as 1e300 at the top of the range, where it is reported
    // as a future version. The narrowing to `int` waits until both limits have been checked.
    const auto version = saturate_cast<std::int64_t>(number);
    if (version > SESSION_VERSION) {
        return failure(fmt::format("future session version {} (this build reads <= {})", version, SESSION_VERSION));
    }
    if (version < 1) {
        return failure(fmt::format("unsupported session version {}", version));
    }
    return static_cast<int>(version);
}

// The trimmed title serves as both id and title, cut to different lengths: one of 150 characters
// stays whole as an id but is shortened to 120 as a title. Blank entries and those that are no
// text are dropped.
Json tabs_from_titles(const Json& titles) {
    Json::Arr tabs;
    for (const Json& entry : leading_elements(titles)) {
        if (const std::string_view title = trim(text_of(entry)); !title.empty()) {
            tabs.push_back(Json::object({
                {"id", take_chars(title, kMaxIdChars)},
                {"title", take_chars(title, kMaxTitleChars)},
            }));
        }
    }
    return tabs;
}

/// Version 1 is flat, knows tabs by their titles, and has one scroll offset. The next step supplies the defaults.
Json upgrade_to_version_2(const Json& old) {
    return Json::object({
        {"version", 2},
        {"app", member_or(old, "app", kDefaultApp)},
        {"window", Json::object({{"w", old["width"]}, {"h", old["height"]}, {"x", old["x"]}, {"y", old["y"]}})},
        {"theme", old["theme"]},
        {"tabs", tabs_from_titles(old["tabs"])},
        {"active_id", old["active_tab"]},
        {"dock", old["dock"]},
        {"scroll", Json::object({{"main", old["scroll"]}})},
    });
}

// `tabs` may be a plain list or a map holding the list under `open`. An active id inside the map
// wins over the one beside it.
Json gather_tabs(const Json& old) {
    const Json& tabs = old["tabs"];
    return Json::object({
        {"open", tabs.as_object() ? member_or(tabs, "open", Json::Arr()) : tabs},
        {"active_id", member_or(tabs, "active_id", old["active_id"])},
        {"mru", member_or(tabs, "mru", Json::Arr())},
    });
}

Json gather_views(const Json& old) {
    Json::Obj views;
    // The order matters: when an id occurs in both, its entry from `views` replaces the one made
    // from its bare scroll offset.
    for (const std::string_view source : {"scroll", "views"}) {
        for (const auto& [id, view] : members_of(old[source])) {
            // Reading and writing back through `TabView` gives both sources the same shape.
            views.insert_or_assign(id, TabView::from_json(view).to_json());
        }
    }
    return views;
}

/// Version 2 may keep the active id apart from the tabs, and scroll offsets apart from the views.
Json upgrade_to_version_3(const Json& old) {
    return Json::object({
        {"version", 3},
        {"app", member_or(old, "app", kDefaultApp)},
        {"saved_at", old["saved_at"]},
        {"window", WindowGeometry::from_json(old["window"]).to_json()},
        {"theme", old["theme"]},
        {"tabs", gather_tabs(old)},
        {"dock", old["dock"]},
        {"views", gather_views(old)},
        {"extra", member_or(old, "extra", Json::Obj())},
    });
}

}  // namespace

Result<MigratedSession> migrate_session(SessionJson document) {
    if (!document.as_object()) {
        return failure(kNotAnObject);
    }
    const auto version = read_version(document);
    if (!version) {
        return failure(version.error());
    }
    // Both tests use the version as read: 1 passes through both steps, 2 through the second alone,
    // and 3 is left as it is. The result reports that original number, not the one now in the
    // document.
    if (*version < 2) {
        document = upgrade_to_version_2(document);
    }
    if (*version < 3) {
        document = upgrade_to_version_3(document);
    }
    return MigratedSession{std::move(document), *version};
}

}  // namespace kestro::session
