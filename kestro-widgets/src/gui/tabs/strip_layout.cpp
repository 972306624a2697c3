/*
 * Works out which tabs show in the strip, where they stand and how wide they are. layout picks one
 * of four ways: all tabs at natural width, scrolled by pixels, all shrunk, or a window of tabs
 * beside a menu button. Every tab ends up in either visible or overflow. The scroll offset and the
 * first window index persist between calls; scroll_by and reveal change them, and the next layout
 * brings them into range. reveal works at the width of the last layout, so it does nothing before
 * the first one.
 */
#include <algorithm>
#include <cstdint>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/gui/tabs/tab_bar.hpp"

namespace kestro::tabs {
namespace {

constexpr double kNarrowestStrip = 80.0;
constexpr double kGap = 3.0;
constexpr double kTabHeight = 38.0;
constexpr double kPinnedWidth = 48.0;
constexpr double kNarrowestTab = 92.0;
constexpr double kWidestTab = 196.0;
constexpr double kMenuButtonWidth = 36.0;
constexpr double kArrowWidth = 28.0;

RectF slot(double x, double width) {
    return {x, 0.0, width, kTabHeight};
}

void show(TabLayout& strip, const Tab& tab, double x, double width) {
    strip.visible.push_back(tab.id);
    strip.rects.emplace(tab.id, slot(x, width));
}

/// How much narrower the tab may become.
double slack(const Tab& tab) {
    // Never negative, because strip_width keeps unpinned tabs at kNarrowestTab or more.
    return tab.pinned ? 0.0 : tab.strip_width() - kNarrowestTab;
}

template <typename Measure>
double sum(std::span<const Tab> tabs, Measure measure) {
    double total = 0.0;
    for (const Tab& tab : tabs) {
        total += std::invoke(measure, tab);
    }
    return total;
}

/// Shows every tab. Each gives up a part of `excess` in proportion to its slack.
void lay_out_all(TabLayout& strip, std::span<const Tab> tabs, double excess) {
    const double total_slack = sum(tabs, slack);
    double x = 0.0;
    for (const Tab& tab : tabs) {
        // With slacks of 100 and 50, an excess of 30 takes 20 and 10. layout passes no more than
        // the total slack, so no tab falls below kNarrowestTab and the divisor is above 0 whenever
        // it is used.
        const double width = tab.strip_width() - (excess > 0.0 ? slack(tab) * excess / total_slack : 0.0);
        show(strip, tab, x, width);
        x += width + kGap;
    }
}

}  // namespace

double Tab::strip_width() const {
    if (pinned) {
        return kPinnedWidth;
    }
    // main.py has 7 characters: 7.2 * 7 + 52 = 102.4. A badge of one character adds 16.5.
    const double label_width = 7.2 * static_cast<double>(count_chars(title)) + 52.0;
    const double badge_width = badge.empty() ? 0.0 : 6.5 * static_cast<double>(count_chars(badge)) + 10.0;
    return std::clamp(label_width + badge_width, kNarrowestTab, kWidestTab);
}

TabLayout TabBar::layout(double width, bool reveal_active) {
    TabLayout strip{.width = max_skip_nan(width, kNarrowestStrip)};
    last_width_ = strip.width;
    if (tabs_.empty()) {
        return strip;
    }
    strip.content_width = sum(tabs_, &Tab::strip_width) + kGap * static_cast<double>(tabs_.size() - 1);
    const double excess = strip.content_width - strip.width;
    // The order matters: tabs that fit reset any scrolling, scroll mode keeps natural widths, and
    // shrinking is tried before tabs are hidden.
    if (excess <= 0.0) {
        first_index_ = 0;
        scroll_px_ = 0.0;
        lay_out_all(strip, tabs_, 0.0);
    } else if (scroll_mode_) {
        lay_out_scrolled(strip);
    } else if (excess <= sum(tabs_, slack)) {
        lay_out_all(strip, tabs_, excess);
    } else {
        lay_out_window(strip, reveal_active);
    }
    return strip;
}

void TabBar::lay_out_scrolled(TabLayout& strip) {
    strip.scroll_left = slot(0.0, kArrowWidth);
    strip.scroll_right = slot(strip.width - (kArrowWidth + kGap + kMenuButtonWidth), kArrowWidth);
    strip.menu_button = slot(strip.width - kMenuButtonWidth, kMenuButtonWidth);

    const double left = kArrowWidth + kGap;
    const double right = strip.scroll_right->x - kGap;
    // In a strip of 400, tabs show between 31 and 330, which is 299 pixels. Content of 700 thus
    // scrolls by at most 401, where the last tab ends at 330. The limit stays above 0, since this
    // layout is used for content wider than the strip.
    scroll_px_ = std::min(scroll_px_, strip.content_width - (right - left));
    double x = left - scroll_px_;
    for (const Tab& tab : tabs_) {
        const double width = tab.strip_width();
        if (x < right && x + width > left) {
            show(strip, tab, x, width);
        } else {
            strip.overflow.push_back(tab.id);
        }
        x += width + kGap;
    }
}

/// The pinned tabs, then as many unpinned ones as fit, all of one width.
void TabBar::lay_out_window(TabLayout& strip, bool reveal_active) {
    strip.menu_button = slot(strip.width - kMenuButtonWidth, kMenuButtonWidth);
    const std::size_t pinned = pinned_count();
    const double room = strip.menu_button->x - (kPinnedWidth + kGap) * static_cast<double>(pinned);
    // In a strip of 400 with 1 pinned tab, room is 364 - 51 = 313, which holds 3 tabs of 95 with
    // their gaps. When pinned tabs use up the room, one slot remains.
    const auto slots = std::max<std::size_t>(saturate_cast<std::size_t>(room / (kNarrowestTab + kGap)), 1);
    // 0 when every tab is pinned; the loop below then never divides by it.
    const std::size_t shown = std::min(slots, tabs_.size() - pinned);

    first_index_ = std::clamp(first_index_, pinned, tabs_.size() - shown);
    // The request is used up here, so later layouts do not undo a scroll_by. With 3 shown from
    // index 2, an active tab at 7 moves the window to 5. Pinned tabs always show and need no move.
    if (reveal_active && reveal_pending_ && active_) {
        reveal_pending_ = false;
        const std::size_t index = require_index(*active_);
        if (index >= first_index_ + shown) {
            first_index_ = index + 1 - shown;
        } else if (index >= pinned) {
            first_index_ = std::min(first_index_, index);
        }
    }

    double x = 0.0;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (i < pinned || (i >= first_index_ && i < first_index_ + shown)) {
            const double width =
                i < pinned ? kPinnedWidth : std::min(room / static_cast<double>(shown) - kGap, kWidestTab);
            show(strip, tabs_[i], x, width);
            x += width + kGap;
        } else {
            strip.overflow.push_back(tabs_[i].id);
        }
    }
}

void TabBar::reveal(std::string_view id) {
    // Passing false keeps this trial layout from using up the pending request. In scroll mode a
    // tab partly in view counts as shown.
    if (!last_width_ || layout(*last_width_, false).rects.contains(id)) {
        return;
    }
    const auto index = index_of(id);
    if (!index) {
        return;
    }
    reveal_pending_ = false;
    if (scroll_mode_) {
        const double x = sum(std::span(tabs_).first(*index), [](const Tab& tab) { return tab.strip_width() + kGap; });
        // Stopping one gap short puts the tab just right of the left end of the visible range,
        // unless the next layout lowers the offset.
        scroll_px_ = std::max(x - kGap, 0.0);
    } else {
        first_index_ = *index;
    }
}

void TabBar::reveal_active_tab() {
    if (active_) {
        reveal(*active_);
    }
}

std::optional<std::string> TabBar::set_overflow_mode(bool scroll) {
    if (scroll_mode_ == scroll) {
        return std::nullopt;
    }
    scroll_mode_ = scroll;
    reveal_active_tab();
    return emit(scroll ? "mode:scroll" : "mode:menu");
}

// delta counts pixels in scroll mode and tabs otherwise. An event is sent even if nothing moves.
std::string TabBar::scroll_by(double delta) {
    if (scroll_mode_) {
        scroll_px_ = max_skip_nan(scroll_px_ + delta, 0.0);
    } else {
        // Signed, so that going 5 back from index 2 gives -3, which the cast below turns into 0.
        const std::int64_t wanted = saturate_cast<std::int64_t>(first_index_) + saturate_cast<int>(delta);
        first_index_ = tabs_.empty() ? 0 : std::min(saturate_cast<std::size_t>(wanted), tabs_.size() - 1);
    }
    return emit("scroll:" + format_shortest(delta));
}

}  // namespace kestro::tabs
