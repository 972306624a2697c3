// The real kestro-demo program, driven from outside.
#pragma once

#include <string>
#include <vector>

#include "kestro/base/process.hpp"
#include "kestro/paint/rgb_image.hpp"
#include "kestro/testing/background_process.hpp"
#include "kestro/x11/window_management.hpp"

namespace kestro::test {

using Args = std::vector<std::string>;

/// The path of the viewer program.
std::string demo_program();
CommandOutput run_demo(const Args& args);

/// Runs the viewer with --screenshot and returns the picture, which pngcheck has accepted. Throws on any failure.
RgbImage screenshot_of(Args args);

/// A viewer on the current display, once it has painted. The first argument is the widget's name.
class RunningViewer {
public:
    explicit RunningViewer(const Args& args);

    BackgroundProcess& process() { return process_; }

    /// Runs xdotool with these words, after moving the pointer to (x, y) in the window.
    void at(int x, int y, std::string_view words = "") const;

    void ask_to_close();
    RgbImage picture();

    /// Waits until the window looks different from `other`, or the same as it.
    [[nodiscard]] bool comes_to_differ_from(const RgbImage& other);
    [[nodiscard]] bool comes_to_equal(const RgbImage& other);

private:
    BackgroundProcess process_;
    X11Backend backend_;
    XId window_ = 0;
    Rect area_;
};

}  // namespace kestro::test
