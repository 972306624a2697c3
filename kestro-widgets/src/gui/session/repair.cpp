#include <algorithm>
#include <set>
#include <utility>

#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/gui/session/scrub.hpp"
#include "kestro/gui/session/state.hpp"
#include "kestro/style/theme.hpp"

#include "document.hpp"

namespace kestro::session {
namespace {

std::string clean_app_name(std::string_view name) {
    const std::string clean = sanitize_text(name, kMaxAppChars, false);
    return clean.empty() ? kDefaultApp : clean;
}

std::optional<std::string> known_theme(std::string_view name) {
    std::string key = to_lower(trim(name));
    return find_theme(key) ? std::optional(std::move(key)) : std::nullopt;
}

/// Of tabs whose ids are equal, or become equal by cleaning, the first stays.
std::vector<SessionTab> clean_tabs(const std::vector<SessionTab>& tabs, bool strip_paths) {
    std::vector<SessionTab> kept;
    std::set<std::string_view> given_ids;
    std::set<std::string> clean_ids;
    for (const SessionTab& tab : tabs) {
        given_ids.insert(tab.id);
        if (given_ids.size() > kMaxEntries) {
            break;
        }
        auto clean = SessionTab::create(tab.id, tab.title, tab.pinned, strip_paths);
        if (clean && clean_ids.insert(clean->id).second) {
            kept.push_back(std::move(*clean));
        }
    }
    return kept;
}

TabViews clean_view_keys(const TabViews& views, bool strip_paths) {
    TabViews kept;
    std::size_t count = 0;
    for (const auto& [id, view] : views) {
        if (++count > kMaxEntries) {
            break;
        }
        kept.insert_or_assign(sanitize_text(id, kMaxIdChars, strip_paths), view);
    }
    kept.erase("");
    return kept;
}

}  // namespace

SessionState::SessionState(std::string_view app_name) : app(clean_app_name(app_name)) {}

SessionState SessionState::sanitize() && {
    app = clean_app_name(app);
    if (theme) {
        theme = known_theme(*theme);
    }
    open_tabs = clean_tabs(open_tabs, strip_paths);
    clean_tab_references();
    reconcile_tab_references();
    if (dock) {
        dock = sanitize_dock_json(std::move(*dock));
    }
    extra = extra.as_object() ? scrub_extra_json(std::move(extra)).value() : Json::Obj();
    return std::move(*this);
}

void SessionState::clean_tab_references() {
    if (active_id) {
        active_id = sanitize_text(*active_id, kMaxIdChars, strip_paths);
    }
    for (std::string& id : mru) {
        id = sanitize_text(id, kMaxIdChars, strip_paths);
    }
    views = clean_view_keys(views, strip_paths);
}

void SessionState::reconcile_tab_references() {
    const SessionTab* active = active_tab();
    active_id = active ? std::optional(active->id) : std::nullopt;

    const std::vector<std::string> ids = tab_ids();
    std::set<std::string_view> unlisted(ids.begin(), ids.end());
    std::vector<std::string> candidates = std::exchange(mru, {});
    candidates.insert(candidates.end(), ids.begin(), ids.end());
    for (std::string& id : candidates) {
        if (unlisted.erase(id) > 0) {
            mru.push_back(std::move(id));
        }
    }
}

}  // namespace kestro::session
