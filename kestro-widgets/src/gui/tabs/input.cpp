/*
 * Turns keys and pointer drags into tab changes. Ctrl+Tab starts or continues a walk through
 * recently used tabs, and releasing Ctrl commits it; digits and page keys end a walk first. A drag
 * goes from begin_drag through drag_move, which records the drop gap, to end_drag, which moves the
 * tab, or to cancel_drag.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "kestro/base/ascii.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/gui/tabs/tab_bar.hpp"

namespace kestro::tabs {
namespace {

/// In pixels. A press that moves less is a click.
constexpr double kDragThreshold = 6.0;

/// The index that Ctrl and a digit go to. 9 always means the last tab.
std::optional<std::size_t> index_for_digit(std::string_view key, std::size_t tab_count) {
    if (key.size() != 1 || key[0] < '1' || key[0] > '9' || tab_count == 0) {
        return std::nullopt;
    }
    // With 3 tabs, 5 gives min(4, 2), so a digit past the end also goes to the last tab.
    return key == "9" ? tab_count - 1 : std::min<std::size_t>(key[0] - '1', tab_count - 1);
}

}  // namespace

std::optional<std::string> TabBar::handle_key(std::string_view key, bool ctrl, bool shift) {
    if (!ctrl) {
        return std::nullopt;
    }
    const std::string name = ascii_lower(key);
    if (name == "w" && active_ && close(*active_)) {
        return "close-key";
    }
    if (const auto index = index_for_digit(name, tabs_.size())) {
        // During a walk set_active leaves the MRU order alone, so the walk must end before the new
        // tab can move to its front.
        end_walk();
        return activate(tabs_[*index].id);
    }
    if (name == "tab") {
        return mru_walk(shift);
    }
    // X11 sends this name for Shift+Tab, so it goes backwards whatever shift says.
    if (name == "iso_left_tab") {
        return mru_walk(true);
    }
    if (name == "pageup" || name == "page_up") {
        return cycle(-1);
    }
    if (name == "pagedown" || name == "page_down") {
        return cycle(1);
    }
    return std::nullopt;
}

std::optional<std::string> TabBar::key_release(std::string_view key) {
    const std::string name = ascii_lower(key);
    return name == "control" || name == "control_l" || name == "control_r" ? commit_mru() : std::nullopt;
}

std::optional<std::string> TabBar::cycle(int step) {
    if (!active_) {
        return std::nullopt;
    }
    end_walk();
    const auto index = static_cast<std::ptrdiff_t>(require_index(*active_));
    return activate(tabs_[floor_mod(index + step, std::ssize(tabs_))].id);
}

DragState TabBar::begin_drag(std::string_view id, double x) {
    const std::size_t index = require_index(id);
    drag_ = DragState{.id = std::string(id), .start_x = x, .cur_x = x, .from = index, .to = index};
    return *drag_;
}

std::optional<std::size_t> TabBar::drag_move(double x, const TabLayout& strip) {
    if (!drag_) {
        return std::nullopt;
    }
    drag_->cur_x = x;
    // Once past the threshold it stays a drag, even if the pointer comes back to its start.
    drag_->moved = drag_->moved || std::abs(x - drag_->start_x) >= kDragThreshold;

    std::size_t gap = 0;
    // The gap follows the last tab whose middle lies left of x. Hidden tabs have no rect but still
    // count through i: if tabs 5 to 7 show and x is just past the middle of 5, the gap is 6.
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const auto rect = strip.rects.find(tabs_[i].id);
        if (rect != strip.rects.end() && rect->second.x + 0.5 * rect->second.width < x) {
            gap = i + 1;
        }
    }
    const Tab* dragged = get(drag_->id);
    // Keeps the drop within the tab's own group: with 2 pinned tabs, an unpinned tab at gap 0 and
    // a pinned one at gap 4 both get 2.
    drag_->to = dragged && dragged->pinned ? std::min(gap, pinned_count()) : std::max(gap, pinned_count());
    return drag_->to;
}

std::optional<std::string> TabBar::end_drag() {
    const std::optional<DragState> ended = std::exchange(drag_, std::nullopt);
    if (!ended || !ended->moved) {
        return std::nullopt;
    }
    // Taking the tab out moves every later gap one place forward.
    return move_tab(ended->id, ended->from < ended->to ? ended->to - 1 : ended->to);
}

bool TabBar::cancel_drag() {
    return std::exchange(drag_, std::nullopt).has_value();
}

}  // namespace kestro::tabs
