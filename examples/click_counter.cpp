// A window with a button, which counts its clicks and closes at the third.
#include <iostream>
#include <kestro/archetypes/button.hpp>
#include <kestro/style/style.hpp>
#include <kestro/style/theme.hpp>
#include <kestro/x11/fonts.hpp>
#include <kestro/x11/x11_painter.hpp>

// Drives a button by hand from raw X events: each pass waits for one event, hands a press or a
// release to the button, and then paints the window anew. The button calls `on_activate`, which
// raises the count and changes the text that the next paint shows. The loop tests the count after
// painting, so the third click is still drawn before the program prints the last text.
int main() {
    using namespace kestro;
    set_current_theme(*find_theme("nord"));

    auto backend = X11Backend::connect();
    if (!backend) {
        std::cerr << backend.error() << '\n';
        return 1;
    }
    const WindowIds ids = create_window(*backend, {0, 0, 240, 100}, "Click counter", kInteractiveEventMask).value();
    // The window refers to `*backend`, so the backend must stay where it is for as long as the
    // window lives.
    X11Window window(*backend, ids, open_default_font(*backend).value());
    X11Painter painter(window);
    StyleSet styles;
    styles.add_simple("default", {}, {}, 6, 1, "fixed");  // the theme gives the colours
    styles.load_font("default", painter);

    int clicks = 0;
    ButtonWidget button("counter", "Button", {30, 30, 180, 40});
    button.set_text("Click me");
    button.on_activate = [&] { button.set_text("Clicks: " + std::to_string(++clicks)); };

    while (clicks < 3) {
        const auto waited = backend->wait_event(std::chrono::seconds(60));
        // An expired wait becomes an `OtherEvent`, which just repaints, while a lost connection
        // counts as a close request and ends the loop.
        const X11Event event = waited ? waited->value_or(OtherEvent{}) : CloseRequestEvent{};
        if (std::holds_alternative<CloseRequestEvent>(event)) {
            break;
        }
        if (const auto* press = std::get_if<ButtonPressEvent>(&event)) {
            button.mouse_press(press->x, press->y, press->button);
        } else if (const auto* release = std::get_if<ButtonReleaseEvent>(&event)) {
            button.mouse_release(release->x, release->y, release->button);
        }
        window.clear(current_theme()->background, 240, 100);
        button.paint(painter, styles);
        window.flush();
    }
    std::cout << button.text() << '\n';
}
