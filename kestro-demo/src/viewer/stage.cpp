/*
 * Runs a widget in its window. The constructor loads the fonts and paints once, so the window has
 * content before a screenshot or the event loop begins. The loop turns X events into a `Reaction`,
 * and does its timed work, log samples and debug status steps, when no event is waiting. Painting
 * goes through `repaint`, with the size given at construction.
 */
#include "viewer/stage.hpp"

#include <algorithm>
#include <array>
#include <iostream>
#include <thread>

#include "kestro/base/ascii.hpp"
#include "kestro/base/overloaded.hpp"
#include "kestro/options/screenshot_file.hpp"
#include "kestro/viewer/runner.hpp"

namespace kestro::viewer {
namespace {

using namespace std::chrono_literals;

// The longest sleep on an empty queue, and so about how late the hold or the timed work may be
// noticed.
constexpr auto kIdleWait = 10ms;
constexpr auto kSettleTime = 500ms;
constexpr auto kCaptureRetryDelay = 300ms;
constexpr int kMaxCaptures = 3;

constexpr auto kStatusPeriod = 3s;
// `status_` starts at 0, "Idle", so the first step shows "Running".
constexpr std::array<std::string_view, 3> kStatusCycle{"Idle", "Running", "Stopped"};

// One channel above 0 is enough to make this false. An image without pixels counts as black.
bool is_solid_black(const RgbImage& image) {
    return std::ranges::all_of(image.pixels, [](std::uint8_t channel) { return channel == 0; });
}

}  // namespace

Stage::Stage(X11Window& window, int width, int height, Widget& widget, StyleSet styles, const CommonOptions& options)
    : window_(window),
      width_(width),
      height_(height),
      widget_(widget),
      styles_(std::move(styles)),
      options_(options),
      painter_(window) {
    window_.reset_font();
    // Both loads run before either result is tested. Written straight into the condition, a
    // success of the first would skip the second and leave "dark" without its font.
    const bool has_default_font = styles_.load_font("default", painter_);
    const bool has_dark_font = styles_.load_font("dark", painter_);
    if (!has_default_font && !has_dark_font) {
        std::cerr << "kestro-demo: warning: no font resolved, labels will be blank\n";
    }
    repaint();
}

// Takes a sample at once, so even a run that ends immediately has one. If the log cannot be
// opened, `log_` stays empty and `log_sample` does nothing.
Result<> Stage::open_log(const std::string& path) {
    auto log = CsvEventLog::open(path, widget_.name(), log_columns());
    if (!log) {
        return failure(log.error());
    }
    log_.emplace(std::move(*log));
    log_sample();
    return {};
}

// Repaints and captures up to three times, taking a black picture as a window that does not show
// yet. Giving up takes at least 500 + 3 * 300 = 1400 ms. A failed capture or write ends the
// attempts at once.
Result<int> Stage::save_screenshot(const std::string& path) {
    // A window manager or compositor needs a moment before the window really shows.
    std::this_thread::sleep_for(kSettleTime);
    repaint();
    for (int attempt = 0; attempt < kMaxCaptures; ++attempt) {
        const auto image = capture_window(window_.backend(), window_.id(), {0, 0, width_, height_});
        if (!image) {
            return failure(image.error());
        }
        if (!is_solid_black(*image)) {
            if (const auto written = write_png(path, *image); !written) {
                return failure(written.error());
            }
            if (options_.verbosity >= 0) {
                std::cerr << "screenshot written to " << path << '\n';
            }
            return 0;
        }
        std::this_thread::sleep_for(kCaptureRetryDelay);
        repaint();
    }
    std::cerr << "error: screenshot is solid black after retries\n";
    // The message is already printed, so this is an exit code and not an error, which the caller
    // would print again.
    return 1;
}

Result<int> Stage::run_event_loop(std::optional<std::uint64_t> hold) {
    // Without a hold the deadline is infinitely far away. A hold of 0 has passed at the first
    // check, so the loop handles no event.
    const Clock::time_point deadline = deadline_after(hold ? static_cast<double>(*hold) : kInfinity);
    // A full interval away, because `open_log` has already written the first sample.
    next_sample_ = deadline_after(options_.interval);
    next_status_step_ = Clock::now() + kStatusPeriod;
    while (Clock::now() < deadline) {
        auto event = window_.backend().poll_event();
        // The outer level is the connection's success, the inner one whether an event was there.
        // Timed work waits for an empty queue, so a burst of events delays it.
        if (event && !*event) {
            do_timed_work();
            event = window_.backend().wait_event(kIdleWait);
        }
        // Catches a failure of the poll as well as of the wait.
        if (!event) {
            return failure(event.error());
        }
        // A wait that ran out has no event and is treated as `OtherEvent`, which does nothing.
        switch (react_to(event->value_or(OtherEvent{}))) {
            case Reaction::None: break;
            case Reaction::Repaint: repaint(); break;
            case Reaction::Quit: return 0;
        }
    }
    return 0;
}

void Stage::repaint() {
    // The qualifier is needed: the member of the same name hides the free function.
    viewer::repaint(width_, height_, widget_, window_, painter_, styles_);
}

void Stage::log_sample() {
    if (log_) {
        const Theme* theme = current_theme();
        const std::string theme_key(theme ? theme->key : default_theme_name());
        // The values must keep the order of `log_columns()`.
        log_->log({widget_.name(), std::to_string(width_), std::to_string(height_), theme_key}, "sample");
    }
}

Stage::Reaction Stage::react_to(const X11Event& event) {
    const auto repaint_if = [](bool changed) { return changed ? Reaction::Repaint : Reaction::None; };
    // `std::visit` needs a handler for every alternative of `X11Event`, so a new kind of event
    // does not compile until it has one here.
    const Overloaded react{
        [&](ButtonPressEvent press) { return repaint_if(widget_.mouse_press(press.x, press.y, press.button)); },
        [&](ButtonReleaseEvent lift) { return repaint_if(widget_.mouse_release(lift.x, lift.y, lift.button)); },
        [&](MotionEvent motion) { return repaint_if(widget_.mouse_move(motion.x, motion.y)); },
        [&](KeyPressEvent key) { return react_to_key(keysym_for_keycode(window_.backend(), key.keycode)); },
        [](ExposeEvent) { return Reaction::Repaint; },
        [](CloseRequestEvent) { return Reaction::Quit; },
        [](OtherEvent) { return Reaction::None; },
    };
    return std::visit(react, event);
}

Stage::Reaction Stage::react_to_key(std::uint32_t keysym) {
    // Keysyms of printable ASCII characters equal their character codes, so the cast is exact.
    // Other keys reach the widget without a character.
    const auto ch = is_ascii_printable(keysym) ? std::optional(static_cast<char>(keysym)) : std::nullopt;
    const NavKey key = nav_key(keysym, ch);
    // Tested before the widget is asked, so no widget receives "q" or Escape.
    if (keysym == 'q' || key == NavKey::Escape) {
        return Reaction::Quit;
    }
    return widget_.key_press(key, ch) ? Reaction::Repaint : Reaction::None;
}

void Stage::do_timed_work() {
    const Clock::time_point now = Clock::now();
    if (now >= next_sample_) {
        log_sample();
        // Counted from now and not from the missed time, so a long delay gives one late sample
        // instead of a burst.
        next_sample_ = deadline_after(options_.interval, now);
    }
    if (widget_.archetype() == Archetype::DebugTransport && now >= next_status_step_) {
        step_debug_status();
        next_status_step_ = now + kStatusPeriod;
    }
}

// Goes from 0 to 1 to 2 and back to 0, and sets exactly one of the three flags. The flush lets a
// program that reads through a pipe see each step as it happens.
void Stage::step_debug_status() {
    status_ = (status_ + 1) % kStatusCycle.size();
    const std::string_view label = kStatusCycle[status_];
    widget_.set_status(label == "Running", label == "Stopped", label == "Idle");
    std::cout << "state " << label << " mask=" << widget_.status_mask() << '\n' << std::flush;
    repaint();
}

}  // namespace kestro::viewer
