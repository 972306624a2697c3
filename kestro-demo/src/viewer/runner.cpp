/*
 * Opens a window for one registry widget and hands both to a `Stage`. `run_widget` looks up the
 * name, connects to the X server, opens a font, chooses the layout and creates the window.
 * `show_in` then builds the styles and the widget, and starts either the screenshot or the event
 * loop. The backend, font, window, options and widget are locals of these two functions and must
 * outlive the `Stage`, which refers to them.
 */
#include "kestro/viewer/runner.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

#include "kestro/base/numbers.hpp"
#include "kestro/factory/factory.hpp"
#include "kestro/widget/registry.hpp"
#include "kestro/x11/fonts.hpp"
#include "kestro/x11/static_styles.hpp"

#include "viewer/stage.hpp"

namespace kestro::viewer {
namespace {

// Space between the widget and the window's edge, and also the widget's default position.
constexpr int kMargin = 10;
constexpr int kWindowOrigin = 100;

struct Layout {
    Rect window;  ///< on the screen
    Rect widget;  ///< in the window
};

// Makes the window reach a margin past the widget, within 320 to 1024 by 240 to 768. A widget at
// (-5, 20) of 2000 by 400 gets a window 1024 wide and 20 + 400 + 10 = 430 high. The widget keeps
// its own bounds even where the window is smaller. Saturating sums keep huge sizes from
// overflowing before the clamp.
Layout window_around(const Rect& widget) {
    const auto extent = [](int origin, int size) {
        return saturating_add(std::max(origin, 0), saturating_add(size, kMargin));
    };
    const int width = clamp_to(extent(widget.x, widget.width), 320, 1024);
    const int height = clamp_to(extent(widget.y, widget.height), 240, 768);
    return {{kWindowOrigin, kWindowOrigin, width, height}, widget};
}

// The window's size is fixed here and the widget follows: a width of 300 leaves 280. Sizes below
// 70 count as 70, so the widget is at least 50 each way, even if it then passes the window's edge.
Layout widget_filling(const Rect& window) {
    const auto inner = [](int size) { return std::max(size, 70) - 2 * kMargin; };
    return {window, {kMargin, kMargin, inner(window.width), inner(window.height)}};
}

// The first match decides: full screen, then a given geometry, then the run's fixed bounds, then
// the registry's default size.
Layout choose_layout(const WidgetInfo& info, const WidgetRun& run, const CommonOptions& options,
                     const X11Backend& backend) {
    if (options.fullscreen) {
        return widget_filling({0, 0, backend.screen_width(), backend.screen_height()});
    }
    // The window starts at 100 where there is room and moves towards 0 where there is not. On a
    // screen 800 wide, a width of 300 starts at 100, 750 at 50 and 1000 at 0.
    if (const auto& size = options.geometry) {
        const int width = static_cast<int>(size->width);
        const int height = static_cast<int>(size->height);
        // What hangs off the screen can be neither seen nor captured.
        return widget_filling({clamp_to(backend.screen_width() - width, 0, kWindowOrigin),
                               clamp_to(backend.screen_height() - height, 0, kWindowOrigin), width, height});
    }
    // Default sizes are cut to 720 by 520 at most. A widget of 520 by 260 at (10, 10) gives a
    // window of 540 by 280.
    return window_around(
        run.fixed.value_or(Rect{kMargin, kMargin, std::min<int>(info.width, 720), std::min<int>(info.height, 520)}));
}

/// The error is a whole message.
Result<std::unique_ptr<Widget>> prepare_widget(const std::string& name, const Rect& bounds,
                                               const std::optional<std::string>& csv) {
    auto widget = create_widget(name);
    if (!widget) {
        return failure("kestro-demo: no widget for '" + name + "'");
    }
    widget->set_bounds(bounds.x, bounds.y, bounds.width, bounds.height);
    // A widget without text of its own shows its base name as the caption.
    if (widget->text().empty()) {
        widget->set_text(widget->base_name());
    }
    // Without CSV text the empty `Result` stands for success, and nothing is loaded.
    if (const auto loaded = csv ? widget->load_csv(*csv) : Result<>{}; !loaded) {
        return failure("kestro-demo: --csv: " + loaded.error());
    }
    return widget;
}

Result<int> show_in(X11Window& window, const Layout& layout, WidgetRun& run, const CommonOptions& options) {
    StyleSet styles;
    build_demo_styles(styles);
    // Has to follow `build_demo_styles`, as selecting a name that the set lacks changes nothing.
    if (run.dark) {
        styles.select("dark");
    }
    // The text can be as large as all that is made from it, so it is not kept.
    const auto widget = prepare_widget(run.name, layout.widget, std::exchange(run.csv, std::nullopt));
    if (!widget) {
        std::cerr << widget.error() << '\n';
        return kUsageExitCode;
    }
    // The stage gets a reference, and `widget` above keeps the ownership. Its declaration before
    // `stage` makes it the later of the two to be destroyed.
    Stage stage(window, layout.window.width, layout.window.height, **widget, std::move(styles), options);
    // Opened before the run starts, so a screenshot run is logged too.
    if (const auto opened = options.logging ? stage.open_log(*options.logging) : Result<>{}; !opened) {
        std::cerr << "error: " << opened.error() << '\n';
        return kUsageExitCode;
    }
    // A screenshot takes the place of the event loop, and the hold then has no effect.
    return options.screenshot ? stage.save_screenshot(*options.screenshot) : stage.run_event_loop(run.hold);
}

}  // namespace

Result<int> run_widget(WidgetRun run) {
    // Checked before connecting, so a wrong name is reported even without a display.
    const auto info = find_widget_info(run.name);
    if (!info) {
        std::cerr << "kestro-demo: unknown widget '" << run.name << "'\n"
                  << "run `kestro-demo --list` for the " << kWidgetKindCount << " registry names\n";
        return kUsageExitCode;
    }
    auto backend = X11Backend::connect();
    if (!backend) {
        return failure(backend.error());
    }
    const auto font = open_default_font(*backend);
    if (!font) {
        return failure(font.error());
    }
    // A copy that lives until `show_in` returns, because the stage keeps a reference to it.
    // Programs that stored no options get the defaults.
    const CommonOptions options = common_options() ? *common_options() : CommonOptions{};
    const Layout layout = choose_layout(*info, run, options, *backend);
    const auto ids = create_window(*backend, layout.window, run.name + " - Kestro demo", kInteractiveEventMask);
    if (!ids) {
        return failure(ids.error());
    }
    X11Window window(*backend, *ids, *font);
    return show_in(window, layout, run, options);
}

void build_demo_styles(StyleSet& styles) {
    const StaticStyleList built_in = StaticStyleList::builtin();
    for (const StaticStyle& style : built_in.styles()) {
        styles.add(std::string(style.name), Rgb::from_u32(style.background), Rgb::from_u32(style.border),
                   Rgb::from_u32(style.foreground), Rgb::from_u32(style.text), style.radius, style.border_width,
                   std::string(style.font));
    }
}

void repaint(int width, int height, Widget& widget, X11Window& window, Painter& painter, const StyleSet& styles) {
    const Theme* theme = current_theme();
    // White stands in when no theme is chosen. Clearing must come before the paint, or it would
    // wipe out the widget.
    window.clear(theme ? theme->background : Rgb{255, 255, 255}, width, height);
    widget.paint(painter, styles);
    window.flush();
}

}  // namespace kestro::viewer
