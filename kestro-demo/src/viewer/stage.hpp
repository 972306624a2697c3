// A widget in its window, from the first paint to the end of the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kestro/base/deadline.hpp"
#include "kestro/options/common_options.hpp"
#include "kestro/options/event_log.hpp"
#include "kestro/style/style.hpp"
#include "kestro/widget/widget.hpp"
#include "kestro/x11/x11_painter.hpp"

namespace kestro::viewer {

inline std::vector<std::string> log_columns() {
    return {"widget", "width", "height", "theme"};
}

class Stage {
public:
    /// Loads the styles' fonts and paints.
    Stage(X11Window& window, int width, int height, Widget& widget, StyleSet styles, const CommonOptions& options);

    /// Writes the first sample. The log ends with the stage.
    [[nodiscard]] Result<> open_log(const std::string& path);

    // Either of these ends the run, and gives its exit code.
    [[nodiscard]] Result<int> save_screenshot(const std::string& path);
    [[nodiscard]] Result<int> run_event_loop(std::optional<std::uint64_t> hold);

private:
    enum class Reaction { None, Repaint, Quit };

    void repaint();
    void log_sample();
    Reaction react_to(const X11Event& event);
    Reaction react_to_key(std::uint32_t keysym);
    void do_timed_work();
    void step_debug_status();

    X11Window& window_;
    int width_;
    int height_;
    Widget& widget_;
    StyleSet styles_;
    const CommonOptions& options_;
    X11Painter painter_;
    std::optional<CsvEventLog> log_;
    Clock::time_point next_sample_;
    Clock::time_point next_status_step_;
    std::size_t status_ = 0;
};

}  // namespace kestro::viewer
