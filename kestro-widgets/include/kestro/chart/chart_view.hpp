// Which bars a chart shows, and the pointer and key gestures that change that.
#pragma once

#include <cstddef>
#include <optional>

#include "kestro/base/callback.hpp"
#include "kestro/paint/pen.hpp"
#include "kestro/widget/nav_key.hpp"
#include "kestro/widget/widget_base.hpp"

namespace kestro {

/// It knows nothing of the data: `length` is always the number of bars that the chart has.
class ChartView {
public:
    explicit ChartView(const Rect& bounds) : plot(bounds) {}

    /// The plot without its axes and margins.
    Rect data_area() const;

    double visible_count(std::size_t length) const;
    /// The width of one bar in pixels.
    double slot(std::size_t length) const;
    /// In bars from the first of all. The pointer must have been seen.
    double pointer_position(std::size_t length) const;

    /// Shows all bars without telling the listener, as after a load.
    void show_all(std::size_t length);
    void reset(std::size_t length);

    /// Scales the visible count, to no fewer than 5 bars. The bar at `anchor`, from 0 at the left to 1, stays put.
    void zoom(std::size_t length, double factor, double anchor);

    // The left button drags and the wheel zooms. The arrows pan, plus and minus zoom, and Home and R show all.
    // `base` is the chart's: a press inside focuses it, and keys need that focus.
    bool mouse_press(WidgetBase& base, std::size_t length, int x, int y, int button);
    bool mouse_move(std::size_t length, int x, int y);
    bool mouse_release(int button);
    bool key_press(const WidgetBase& base, std::size_t length, NavKey key);

    Rect plot;
    int axis_width = 56;
    int axis_height = 20;
    double view_first = 0.0;
    double view_count = 0.0;       ///< all bars, unless it is above 0 and within the length
    std::optional<Point> pointer;  ///< where it was last seen

    /// Hears the first bar and the visible count after every pan, zoom and reset.
    Callback<void(double, double)> view_listener;

private:
    struct Drag {
        int x;
        double view_first;
    };

    void pan_to(std::size_t length, double first);
    /// The largest first bar that still fills the view.
    double last_first(std::size_t length) const;
    void announce(std::size_t length) const { view_listener(view_first, visible_count(length)); }

    std::optional<Drag> drag_;
};

}  // namespace kestro
