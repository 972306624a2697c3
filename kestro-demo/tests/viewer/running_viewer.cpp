/*
 * Starts the demo program as a child process, either to run to its end for its output or
 * screenshot, or to stay up while a test drives its window. For the second use, the constructor
 * polls until the window has painted and stores its id and area, which later input and captures
 * rely on. Input goes through xdotool and captures through a separate X connection, so neither
 * waits for the viewer to respond; the comparisons therefore capture again until the picture fits
 * or `eventually` gives up.
 */
#include "running_viewer.hpp"

#include "kestro/base/misuse.hpp"
#include "kestro/base/text.hpp"
#include "kestro/codec/png.hpp"
#include "kestro/testing/temp_dir.hpp"
#include "kestro/x11/image_checks.hpp"

namespace kestro::test {
namespace {

Args demo_command(Args args) {
    args.insert(args.begin(), KESTRO_DEMO);
    return args;
}

}  // namespace

std::string demo_program() {
    return KESTRO_DEMO;
}

CommandOutput run_demo(const Args& args) {
    return run_command(demo_command(args));
}

RgbImage screenshot_of(Args args) {
    const TempDir dir;
    const std::string path = dir.path("shot.png");
    args.insert(args.end(), {"--screenshot", path});
    const CommandOutput run = run_demo(args);
    // The message must match exactly, so a run that also prints a warning fails too, and the
    // exception carries what was printed.
    require(run.code == 0 && run.stderr_text == "screenshot written to " + path + "\n", run.stderr_text);
    require(run_command({"pngcheck", path}).code == 0, "pngcheck refuses the screenshot");
    PrintImage image = decode_png(dir.read("shot.png")).value();
    return {image.width, image.height, std::move(image.rgb)};
}

RunningViewer::RunningViewer(const Args& args) : process_(demo_command(args)), backend_(X11Backend::connect().value()) {
    const bool painted = eventually([&] {
        window_ = find_window_from_root(backend_, args.front() + " - Kestro demo").value_or(0);
        area_ = window_position(backend_, window_).value_or(Rect{});
        // Captures are measured from the window's own corner, so only the size is kept from its
        // position on the screen.
        area_.x = area_.y = 0;
        const auto image = capture_window(backend_, window_, area_);
        // A window that is mapped but not yet painted shows a single colour, so a second one is
        // the sign of a finished picture.
        return image && count_distinct_colours(*image) > 1;
    });
    require(painted, "the viewer did not paint: " + process_.stderr_text());
}

void RunningViewer::at(int x, int y, std::string_view words) const {
    Args argv{"xdotool", "mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y)};
    // The parameter hides the function of the same name, hence the qualified call. Each word
    // becomes an argument of its own: "click 1" is passed as "click" and "1".
    for (const std::string_view word : kestro::words(words)) {
        argv.emplace_back(word);
    }
    const CommandOutput run = run_command(argv);
    require(run.code == 0, "xdotool: " + run.stderr_text);
}

void RunningViewer::ask_to_close() {
    send_close_request(backend_, window_).value();
}

RgbImage RunningViewer::picture() {
    return capture_window(backend_, window_, area_).value();
}

bool RunningViewer::comes_to_differ_from(const RgbImage& other) {
    return eventually([&] { return picture() != other; });
}

bool RunningViewer::comes_to_equal(const RgbImage& other) {
    return eventually([&] { return picture() == other; });
}

}  // namespace kestro::test
