// A candlestick chart of a CSV file in a window, with the average of the last 20 closes over it. The wheel zooms,
// the arrow keys pan, Home shows all the bars again, and q or Escape quits. Given a PNG path, the program saves
// the window there once it shows and exits.
//
//     chart_window prices.csv [chart.png]
#include <iostream>
#include <kestro/base/ascii.hpp>
#include <kestro/chart/stock_chart.hpp>
#include <kestro/indicators/instance.hpp>
#include <kestro/market/csv_text.hpp>
#include <kestro/market/massive.hpp>
#include <kestro/options/screenshot_file.hpp>
#include <kestro/style/style.hpp>
#include <kestro/x11/fonts.hpp>
#include <kestro/x11/window_management.hpp>
#include <kestro/x11/x11_painter.hpp>

int main(int argc, char** argv) {
    using namespace kestro;
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: chart_window FILE.csv [SCREENSHOT.png]\n";
        return 2;
    }
    const Rect bounds{0, 0, 800, 480};

    // The chart reads the text itself; the indicator is computed from the same bars and added as a line.
    StockChartWidget chart("prices", "CandlestickChart", bounds);
    const auto text = read_csv_file(argv[1]);
    if (!text) {
        std::cerr << text.error() << '\n';
        return 1;
    }
    if (const auto loaded = chart.load_csv(*text); !loaded) {
        std::cerr << argv[1] << ": " << loaded.error() << '\n';
        return 1;
    }
    const std::vector<Bar> bars = csv_bars_to_bars(parse_market_csv(*text).value());
    chart.graph.add_line_series("SMA(20)", {230, 120, 0}, parse_spec("SMA(20)").value().compute(bars).front());
    chart.graph.base_mut().focused = true;  // keys reach a chart once it has the focus, as after a click

    auto backend = X11Backend::connect();
    if (!backend) {
        std::cerr << backend.error() << '\n';
        return 1;
    }
    const WindowIds ids = create_window(*backend, bounds, "Chart", kInteractiveEventMask).value();
    X11Window window(*backend, ids, open_default_font(*backend).value());
    X11Painter painter(window);
    StyleSet styles;
    styles.add_simple("default", {255, 255, 255}, {0, 0, 0}, 0, 1, "fixed");  // the chart's background and font
    styles.load_font("default", painter);

    for (;;) {
        const auto waited = backend->wait_event(std::chrono::seconds(1));
        if (!waited) {
            std::cerr << waited.error() << '\n';
            return 1;
        }
        const X11Event event = waited->value_or(OtherEvent{});
        bool repaint = std::holds_alternative<ExposeEvent>(event);
        if (std::holds_alternative<CloseRequestEvent>(event)) {
            return 0;
        } else if (const auto* press = std::get_if<ButtonPressEvent>(&event)) {
            repaint = chart.mouse_press(press->x, press->y, press->button);
        } else if (const auto* release = std::get_if<ButtonReleaseEvent>(&event)) {
            repaint = chart.mouse_release(release->x, release->y, release->button);
        } else if (const auto* motion = std::get_if<MotionEvent>(&event)) {
            repaint = chart.mouse_move(motion->x, motion->y);
        } else if (const auto* key = std::get_if<KeyPressEvent>(&event)) {
            const std::uint32_t keysym = keysym_for_keycode(*backend, key->keycode);
            const auto ch = is_ascii_printable(keysym) ? std::optional(static_cast<char>(keysym)) : std::nullopt;
            const NavKey nav = nav_key(keysym, ch);
            if (ch == 'q' || nav == NavKey::Escape) {
                return 0;
            }
            repaint = chart.key_press(nav, ch);
        }
        if (!repaint) {
            continue;
        }
        chart.paint(painter, styles);
        window.flush();

        if (argc == 3) {
            const auto image = capture_window(*backend, ids.window, bounds);
            const auto saved = image ? write_png(argv[2], *image) : failure(image.error());
            if (!saved) {
                std::cerr << saved.error() << '\n';
                return 1;
            }
            return 0;
        }
    }
}
