/*
 * Keeps track of which stretch of a series a chart shows, and turns mouse and key input into
 * zooming and panning. The stretch is view_first and view_count, both in bars and both fractional;
 * the series itself stays outside, so callers pass its length each time. Zooming and dragging end
 * in pan_to, which keeps the start within the data before announcing the change, while the arrow
 * keys set the start themselves.
 */
#include "kestro/chart/chart_view.hpp"

#include <algorithm>
#include <utility>

namespace kestro {
namespace {

constexpr double kZoomIn = 0.8;
constexpr double kZoomOut = 1.25;
constexpr double kFewestBars = 5.0;
constexpr double kKeyPanShare = 0.1;

constexpr int kRightMargin = 8;
constexpr int kVerticalMargin = 6;

}  // namespace

Rect ChartView::data_area() const {
    // The axes' sizes come from a designer, and can be anything.
    const int left = std::min(axis_width, plot.width);
    // Capping the axes still leaves the margins to subtract, so the area can come out negative: an
    // axis as wide as the plot gives a width of -8.
    const int below = std::min(axis_height, plot.height);
    return {plot.x + left, plot.y + kVerticalMargin, plot.width - left - kRightMargin,
            plot.height - below - 2 * kVerticalMargin};
}

double ChartView::visible_count(std::size_t length) const {
    const auto all = static_cast<double>(length);
    // A count of zero, or one beyond the data, stands for the whole series.
    return view_count > 0 && view_count <= all ? view_count : all;
}

double ChartView::slot(std::size_t length) const {
    return data_area().width / (length > 0 ? visible_count(length) : 1.0);
}

double ChartView::pointer_position(std::size_t length) const {
    // Needs a pointer to be set. With 4 pixels a bar, 20 pixels into the area is 5 bars past
    // view_first.
    return view_first + (static_cast<double>(pointer->x) - data_area().x) / slot(length);
}

void ChartView::show_all(std::size_t length) {
    view_first = 0;
    view_count = static_cast<double>(length);
}

void ChartView::reset(std::size_t length) {
    show_all(length);
    announce(length);
}

void ChartView::zoom(std::size_t length, double factor, double anchor) {
    if (length == 0) {
        announce(length);
        return;
    }
    // Read before view_count changes, to keep the bar under the anchor in place. With 100 of 200
    // bars shown from 50, zooming in at 0.5 leaves 80 from 50 + 50 - 40 = 60, and bar 100 stays in
    // the middle.
    const double before = visible_count(length);
    view_count = std::max(min_skip_nan(factor * before, static_cast<double>(length)), kFewestBars);
    pan_to(length, view_first + anchor * before - anchor * visible_count(length));
}

void ChartView::pan_to(std::size_t length, double first) {
    view_first = std::max(min_skip_nan(first, last_first(length)), 0.0);
    announce(length);
}

double ChartView::last_first(std::size_t length) const {
    return std::max(static_cast<double>(length) - visible_count(length), 0.0);
}

bool ChartView::mouse_press(WidgetBase& base, std::size_t length, int x, int y, int button) {
    if (!base.contains(x, y) || !base.enabled) {
        return false;
    }
    base.focused = true;
    const Rect area = data_area();
    const double anchor = area.width > 0 ? clamp_to(static_cast<double>(x - area.x) / area.width, 0.0, 1.0) : 0.0;
    switch (button) {
        case kLeftButton: drag_ = {x, view_first}; break;
        case kWheelUp: zoom(length, kZoomIn, anchor); break;
        case kWheelDown: zoom(length, kZoomOut, anchor); break;
        default: return false;
    }
    return true;
}

bool ChartView::mouse_move(std::size_t length, int x, int y) {
    pointer = {x, y};
    if (drag_) {
        // Measured from where the drag began, not from the last move, so clamping at an end does
        // not add up over the drag.
        pan_to(length, drag_->view_first + (static_cast<double>(drag_->x) - x) / slot(length));
    }
    return true;
}

bool ChartView::mouse_release(int button) {
    return button == kLeftButton && std::exchange(drag_, std::nullopt).has_value();
}

bool ChartView::key_press(const WidgetBase& base, std::size_t length, NavKey key) {
    if (!base.focused || !base.enabled) {
        return false;
    }
    const bool is_r = key == NavKey(NavKey::Char, 'r') || key == NavKey(NavKey::Char, 'R');
    switch (is_r ? NavKey::Home : key.kind) {
        // Each arrow stops only at the end of the data that it moves toward.
        case NavKey::Left:
            view_first = max_skip_nan(view_first - kKeyPanShare * visible_count(length), 0.0);
            announce(length);
            break;
        case NavKey::Right:
            view_first = min_skip_nan(view_first + kKeyPanShare * visible_count(length), last_first(length));
            announce(length);
            break;
        case NavKey::Home: reset(length); break;
        case NavKey::Plus:
        case NavKey::Equals: zoom(length, kZoomIn, 0.5); break;
        case NavKey::Minus: zoom(length, kZoomOut, 0.5); break;
        default: return false;
    }
    return true;
}

}  // namespace kestro
