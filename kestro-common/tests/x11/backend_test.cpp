#include <gtest/gtest.h>

#include "kestro/base/deadline.hpp"
#include "kestro/base/process.hpp"
#include "kestro/x11/static_styles.hpp"

#include "screen.hpp"

namespace kestro {
namespace {

using namespace std::chrono_literals;
using test::Screen;

template <typename Event>
std::optional<Event> await_event(X11Backend& backend) {
    for (const auto deadline = deadline_after(20); Clock::now() < deadline;) {
        if (const auto event = backend.wait_event(1s).value(); event && std::holds_alternative<Event>(*event)) {
            return std::get<Event>(*event);
        }
    }
    return std::nullopt;
}

TEST(X11Backend, ConnectingWithoutADisplayFails) {
    const test::ScopedEnv unset("DISPLAY", std::nullopt);
    EXPECT_EQ(X11Backend::connect().error(), "cannot open display: DISPLAY is not set");
    const test::ScopedEnv nonsense("DISPLAY", "nonsense");
    EXPECT_EQ(X11Backend::connect().error(), "cannot open display 'nonsense': not a display name");
}

TEST(X11Backend, InputArrivesInTheWindowsCoordinates) {
    Screen screen;
    ASSERT_TRUE(await_event<ExposeEvent>(screen.backend));
    ASSERT_EQ(run_command({"xdotool", "mousemove", "40", "70", "click", "3", "key", "shift+q"}).code, 0);

    const auto motion = await_event<MotionEvent>(screen.backend).value();
    const auto press = await_event<ButtonPressEvent>(screen.backend).value();
    const auto release = await_event<ButtonReleaseEvent>(screen.backend).value();
    EXPECT_EQ(std::tuple(motion.x, motion.y), std::tuple(30, 50));
    EXPECT_EQ(std::tuple(press.x, press.y, press.button), std::tuple(30, 50, 3));
    EXPECT_EQ(std::tuple(release.x, release.y, release.button), std::tuple(30, 50, 3));

    const auto next_keysym = [&] {
        return keysym_for_keycode(screen.backend, await_event<KeyPressEvent>(screen.backend).value().keycode);
    };
    EXPECT_EQ(next_keysym(), 0xFFE1U);  // Shift_L
    EXPECT_EQ(next_keysym(), U'q');
    EXPECT_EQ(keysym_for_keycode(screen.backend, 0), 0U);

    ASSERT_TRUE(send_close_request(screen.backend, screen.window.id()));
    EXPECT_TRUE(await_event<CloseRequestEvent>(screen.backend));
}

TEST(X11Backend, WaitingSleepsUntilTheTimeIsUpOrTheServerIsGone) {
    Screen screen;
    ASSERT_TRUE(await_event<ExposeEvent>(screen.backend));
    const auto start = Clock::now();
    EXPECT_FALSE(screen.backend.wait_event(50ms).value());
    EXPECT_GE(Clock::now() - start, 50ms);

    screen.server.stop();
    EXPECT_EQ(screen.backend.wait_event(20s).error(), "connection to the X server lost");
    screen.painter.draw_text(0, 10, "nobody sees this");
    screen.window.flush();
    EXPECT_EQ(screen.painter.text_width("12345"), 40);
    EXPECT_FALSE(set_window_title(screen.backend, screen.window.id(), "late"));
    EXPECT_FALSE(create_window(screen.backend, {0, 0, 9, 9}, "late", 0));
}

TEST(WindowManagement, WindowsAreFoundNamedAndActivated) {
    Screen screen;
    X11Backend& backend = screen.backend;
    const XId id = screen.window.id();
    const XId cover = create_window(backend, {0, 0, 320, 240}, "", 0)->window;
    EXPECT_EQ(std::pair(backend.screen_width(), backend.screen_height()), std::pair(320, 240));
    EXPECT_EQ(window_position(backend, id), screen.bounds);
    EXPECT_FALSE(window_position(backend, 1));

    EXPECT_EQ(find_window_from_root(backend, "test window"), id);
    EXPECT_EQ(find_window_by_title(backend, backend.root(), "test window", 7), id);
    EXPECT_FALSE(find_window_by_title(backend, backend.root(), "test window", 8));
    EXPECT_FALSE(window_title(backend, cover));
    ASSERT_TRUE(set_window_title(backend, cover, "a\xFF"));
    EXPECT_EQ(window_title(backend, cover), "a\uFFFD");

    ASSERT_TRUE(activate_window(backend, id));
    screen.painter.fill_rect(0, 0, 1, 1);
    EXPECT_EQ(screen.pixel(0, 0), 0U) << "still covered";
    EXPECT_EQ(run_command({"xdotool", "getwindowfocus", "-f"}).stdout_text, std::to_string(id) + "\n");
}

TEST(WindowManagement, WidthHintsFixOnlyTheWidth) {
    Screen screen;
    ASSERT_TRUE(set_width_hints(screen.backend, screen.window.id(), 65536 + 300));
    X11Connection& connection = screen.backend.connection();
    const auto hints = connection.reply(
        xcb_get_property_reply, xcb_get_property(connection.get(), false, screen.window.id(), XCB_ATOM_WM_NORMAL_HINTS,
                                                 XCB_ATOM_WM_SIZE_HINTS, 0, 99));
    const auto* words = static_cast<const int*>(xcb_get_property_value(hints->get()));
    EXPECT_EQ(std::vector(words, words + (*hints)->value_len),
              (std::vector{48, 0, 0, 0, 0, 300, 0, 300, 32767, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(Fonts, TheFirstFontThatOpensWins) {
    Screen screen;
    X11Backend& backend = screen.backend;
    EXPECT_EQ(open_first_font(backend, {}).error(), "no font");
    EXPECT_EQ(open_first_font(backend, {"a", "b"}).error(), "cannot open font 'b': X11 error BadName in request 45");

    const XId font = open_first_font(backend, {"missing", "9x15", "fixed"}).value();
    EXPECT_EQ(backend.font_metrics(font), (FontMetrics{12, 3, 9}));
    EXPECT_EQ(font_ascent_descent(backend, font).first, 12);
    EXPECT_EQ(font_ascent_descent(backend, 1).first, 11);

    EXPECT_EQ(list_fonts(backend, "9x15", 1), std::vector<std::string>{"9x15"});
    EXPECT_TRUE(probe_font(backend, "fixed"));
    EXPECT_FALSE(probe_font(backend, "k14")) << "has two bytes to a character";
    EXPECT_FALSE(probe_font(backend, "missing"));
}

TEST(Fonts, WidthsAreCachedUpToACap) {
    Screen screen;
    const auto measure = [&] { screen.window.text_width("label"); };
    EXPECT_EQ(screen.requests(measure), 1U);
    EXPECT_EQ(screen.requests(measure), 0U);
    for (int i = 0; i < 4096; ++i) {
        screen.window.text_width(std::to_string(i));
    }
    EXPECT_EQ(screen.requests(measure), 1U);
}

TEST(StaticStyles, AreSelectedByTheirExactName) {
    StaticStyleList styles = StaticStyleList::builtin();
    EXPECT_FALSE(styles.select("Dark"));
    EXPECT_EQ(styles.current().name, "default");
    EXPECT_TRUE(styles.select("dark"));
    EXPECT_EQ(styles.current().background, 0x2D2D30U);
}

}  // namespace
}  // namespace kestro
