/*
 * Runs the viewer as a separate program and checks what a user or script sees: output, exit codes,
 * log files and screenshots. Tests that need a display start an `XServer` first, and those without
 * one show what works or fails in its absence. The last test calls `run_fixed_widget` in this
 * process, where the stored common options outlast a call and the order of the calls matters.
 */
#include "kestro/viewer/command_line.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kestro/base/text.hpp"
#include "kestro/options/common_options.hpp"
#include "kestro/testing/x_server.hpp"
#include "kestro/x11/image_checks.hpp"

#include "running_viewer.hpp"

namespace kestro::test {
namespace {

TEST(Viewer, ListsTheRegistryWithoutADisplay) {
    // `--list` wins over a widget name, and the widget is not shown.
    const CommandOutput run = run_demo({"GtkButton", "--list"});
    EXPECT_EQ(run.code, 0);
    ASSERT_EQ(lines(run.stdout_text).size(), 563U);
    EXPECT_TRUE(run.stdout_text.starts_with("GtkAboutDialog\nGtkAccelLabel\n"));
    EXPECT_EQ(run_demo({"--version"}).stdout_text, "kestro-demo 0.1.0\n");

    // A list that could not be written is no success.
    for (const std::string redirection : {">/dev/full", ">&-"}) {
        // The shell sees the program's path as `$0`, and `exec` puts the program in the shell's
        // place, so the code and messages are its own. Writes to /dev/full fail for lack of space,
        // and `>&-` closes the output altogether.
        const CommandOutput failed = run_command({"sh", "-c", "exec \"$0\" --list " + redirection, demo_program()});
        EXPECT_EQ(failed.code, 1) << redirection;
        EXPECT_EQ(failed.stderr_text, "kestro-demo: cannot write the list to standard output\n") << redirection;
    }
}

TEST(Viewer, EveryRefusalHasItsMessageAndExitCode) {
    const XServer server;
    const TempDir dir;
    // Serves three cases: CSV data for a widget that takes none, a log whose header does not
    // match, and a path that is no directory.
    const std::string foreign = dir.write("foreign.csv", "a,b\n");
    // Targets that are no files would block a reader or a writer for ever, or feed it without end.
    const std::string pipe = dir.path("pipe");
    const std::string packed_pipe = dir.path("pipe.gz");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(packed_pipe.c_str(), 0600), 0);
    const std::string huge = dir.write("huge.csv", "");
    // One byte above the limit of 2^30 = 1073741824 bytes. `truncate` only sets the length, so the
    // test need not write a gigabyte.
    ASSERT_EQ(truncate(huge.c_str(), (off_t{1} << 30) + 1), 0);
    // Code 2 stands for a wrong command line or refused data, a widget or log file included. Code
    // 1 stands for a failure while reading, capturing or writing. Some messages go on with text
    // from the system or a library, so just their start is given.
    const struct {
        Args args;
        int code;
        std::string message_start;
    } cases[] = {
        {{}, 2, "error: no widget name\n"},
        {{"--list", "A", "B"}, 2, "error: only one widget name\n"},
        {{"GtkButton", "--hold", "5s"}, 2, "error: --hold needs seconds\n"},
        {{"GtkButton", "--hold=-1"}, 2, "error: --hold needs seconds\n"},
        {{"Gtk"}, 2, "kestro-demo: unknown widget 'Gtk'\nrun `kestro-demo --list` for the 563 registry names\n"},
        {{"GtkButton", "--csv", "/none"}, 1, "kestro-demo: --csv /none: No such file or directory\n"},
        {{"GtkButton", "--csv", "/none.gz"}, 1, "kestro-demo: --csv /none.gz: cannot gunzip /none.gz: "},
        {{"GtkButton", "--csv", foreign},
         2,
         "kestro-demo: --csv: GtkButton plots no data series, so CSV data cannot be loaded into it\n"},
        {{"GtkButton", "--logging", foreign}, 2, "error: logging file " + foreign + " exists with different header"},
        {{"GtkButton", "--screenshot", foreign + "/x.png"}, 1, "kestro-demo: "},
        {{"GtkButton", "--csv", pipe}, 1, "kestro-demo: --csv " + pipe + ": not a regular file\n"},
        {{"GtkButton", "--csv=/dev/zero"}, 1, "kestro-demo: --csv /dev/zero: not a regular file\n"},
        {{"GtkButton", "--csv", huge}, 1, "kestro-demo: --csv " + huge + ": more than 1073741824 bytes\n"},
        {{"GtkButton", "--csv", packed_pipe},
         1,
         "kestro-demo: --csv " + packed_pipe + ": cannot gunzip " + packed_pipe + ": not a regular file\n"},
        {{"GtkButton", "--logging", pipe}, 2, "error: cannot open logging file " + pipe + ": not a regular file\n"},
        {{"GtkButton", "--screenshot", pipe},
         1,
         "kestro-demo: cannot write screenshot " + pipe + ": not a regular file\n"},
    };
    for (const auto& [args, code, message_start] : cases) {
        const CommandOutput run = run_demo(args);
        EXPECT_EQ(run.code, code) << message_start;
        // Cuts the output to the length of the expected start, so a failure shows the two texts
        // side by side.
        EXPECT_EQ(run.stderr_text.substr(0, message_start.size()), message_start);
    }
}

// No `XServer` is started here, so the name is found but the connection fails.
TEST(Viewer, FailsWithoutADisplay) {
    const CommandOutput run = run_demo({"GtkButton"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(run.stderr_text.starts_with("kestro-demo: ")) << run.stderr_text;
}

TEST(Viewer, LogsSamplesUntilTheHoldEnds) {
    const XServer server;
    const TempDir dir;
    const auto log_with_interval = [&](const std::string& interval) {
        // A plus sign is accepted in the hold, while the test above has "-1" refused.
        const Args args{"GtkAboutDialog",           "--hold", "+1", "--interval", interval, "--logging",
                        dir.path(interval + ".csv")};
        EXPECT_EQ(run_demo(args).code, 0);
        return dir.read(interval + ".csv");
    };
    // The interval is far longer than the hold of one second, so no timed sample is due. That
    // leaves the header, the sample from opening the log and the shutdown row.
    const std::string log = log_with_interval("1e300");
    const auto rows = lines(log);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0], "timestamp,app,event,widget,width,height,theme");
    EXPECT_TRUE(rows[1].ends_with("Z,GtkAboutDialog,sample,GtkAboutDialog,540,280,default")) << rows[1];
    EXPECT_TRUE(rows[2].ends_with("Z,GtkAboutDialog,shutdown,,,,")) << rows[2];
    // Samples every 0.05 seconds must add rows within the same second.
    EXPECT_GT(lines(log_with_interval("0.05")).size(), 3U);
}

TEST(Viewer, StepsTheDebugTransportThroughItsStates) {
    const XServer server;
    RunningViewer viewer({"XDebugTransport"});
    // "Idle" is the third step, and steps are 3 seconds apart, so this waits about 9 seconds. The
    // state at the start is not printed, and a fourth line is not due for another 3 seconds.
    ASSERT_TRUE(eventually([&] { return viewer.process().stdout_text().contains("Idle"); }));
    EXPECT_EQ(viewer.process().stdout_text(), "state Running mask=226\nstate Stopped mask=253\nstate Idle mask=129\n");
}

TEST(Viewer, DarkStyleShowsItsCaption) {
    const XServer server;
    const RgbImage image = screenshot_of({"GtkButton", "--dark"});
    // The smallest window that `window_around` gives.
    EXPECT_EQ(std::pair(image.width, image.height), std::pair(320U, 240U));
    // The window, the face, its outline and the caption.
    EXPECT_EQ(count_distinct_colours(image), 4U);
}

TEST(Viewer, ScreenshotOfAWindowLargerThanTheScreenSaysSo) {
    const XServer server("800x600x24");
    const TempDir dir;
    // The window is larger than the screen both ways, so its position is clamped to (0, 0), as the
    // message says.
    const CommandOutput run = run_demo({"GtkFrame", "--geometry", "1000x700", "--screenshot", dir.path("shot.png")});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.stderr_text,
              "kestro-demo: the 1000x700 window at (0, 0) does not lie wholly on the 800x600 screen, so it cannot "
              "be captured\n");
    // The refusal comes before anything is written, so no empty or partial picture is left behind.
    EXPECT_EQ(dir.list(), std::vector<std::string>{});
}

TEST(Viewer, ScreenshotsCoverTheWholeScreen) {
    const XServer server("800x600x24");
    // Full screen wins over the geometry given with it.
    const RgbImage image = screenshot_of({"GtkFrame", "--fullscreen", "--geometry", "300x300"});
    EXPECT_EQ(std::pair(image.width, image.height), std::pair(800U, 600U));
}

TEST(Viewer, ThemedWindowMayExceedTheServersRequestLimit) {
    const XServer server("3840x2160x24");
    const RgbImage image = screenshot_of({"GtkFrame", "--theme", "nord", "--geometry", "3840x2160"});
    ASSERT_EQ(std::pair(image.width, image.height), std::pair(3840U, 2160U));
    // Three bytes per pixel, row 2100, column 1920: a point in the middle near the bottom, which
    // shows that the painting reached that far down.
    const std::size_t near_the_bottom = 3 * (2100UZ * 3840 + 1920);
    // Offset 2 is the blue channel. 0x52 is 82, and 82 * 0.94 is about 77, with 2 allowed either
    // way.
    EXPECT_NEAR(image.pixels[near_the_bottom + 2], 0x52 * 0.94, 2);
}

TEST(Viewer, FixedWidgetProgramTakesOptionsButNoName) {
    const XServer server;
    // Stored options would make `run_fixed_widget` ignore its arguments. The first two calls fail
    // before anything is stored, so the third still has its arguments read. A further call after
    // it would not.
    const ScopedCommonOptions fresh;
    const TempDir dir;
    // The bounds check the window's limits: 2000 wide is cut to 1024, and 20 + 400 + 10 gives a
    // height of 430. The hold of 1000 seconds is a default that `--hold 0` must replace, or the
    // last call would not end in time.
    const viewer::WidgetRun run{.name = "TButton", .hold = 1000, .fixed = Rect{-5, 20, 2000, 400}};
    EXPECT_EQ(viewer::run_fixed_widget(run, {"TEdit"}), 2);
    // Returned and not printed, and without the program's name, which is left to the caller.
    EXPECT_EQ(viewer::run_fixed_widget(run, {"--csv", "/none"}), failure("--csv /none: No such file or directory"));
    // A hold of 0 ends the event loop at once, yet the log has its first sample, written when it
    // was opened.
    EXPECT_EQ(viewer::run_fixed_widget(run, {"--hold", "0", "--logging", dir.path("log.csv")}), 0);
    EXPECT_TRUE(dir.read("log.csv").contains(",sample,TButton,1024,430,default\n"));
}

}  // namespace
}  // namespace kestro::test
