/*
 * Checks how a display scale is read, chosen and applied. Text from the command line, the
 * environment or X resources is parsed, resolve_scale picks one value and names its source, and a
 * ScaleModel turns logical lengths into device pixels for the layout and the demo page. Most cases
 * are plain tables, but one test starts an X server and needs xrdb to be installed.
 */
#include <map>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/process.hpp"
#include "kestro/gui/hidpi/demo.hpp"
#include "kestro/gui/hidpi/detection.hpp"
#include "kestro/gui/hidpi/layout.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/testing/x_server.hpp"

namespace kestro::hidpi {
namespace {

// The value must lie within the accepted ranges, since the Result is unwrapped without a check.
ScaleModel at(double scale, double text_scale = 1.0) {
    return ScaleModel::create(scale, 13.0, text_scale, "--scale").value();
}

TEST(ScaleModel, ChecksTheScaleAndThenTheTextScale) {
    EXPECT_TRUE(ScaleModel::explicit_scale(0.5) && ScaleModel::explicit_scale(4.0));
    EXPECT_EQ(ScaleModel::explicit_scale(kNaN).error(), "scale NaN out of range 0.50..4.00");
    // Both values are out of range; the scale is checked first and is the one reported.
    EXPECT_EQ(ScaleModel::create(5.0, 13.0, 3.5, "").error(), "scale 5 out of range 0.50..4.00");
    EXPECT_EQ(ScaleModel::create(2.0, 13.0, 3.5, "").error(), "text_scale out of range 0.5..3.0");
}

TEST(ScaleModel, ReportsItsMetrics) {
    // Lengths follow the scale: 620 * 1.5 = 930, and the font is 13 * 1.5 = 19.5.
    EXPECT_EQ(at(1.5).report(620, 360),
              "scale=1.5x source=--scale logical=620x360 device=930x540 font=19.5 em=23.4 radius=9.8 inset=15.8 "
              "row_h=46.8 hairline=2 text_scale=1");
    // A positive length never rounds away to nothing, so thin lines stay visible, while zero
    // remains zero.
    EXPECT_EQ(at(1.0).device_length(0.2), 1);
    EXPECT_EQ(at(1.0).device_length(0.0), 0);
    EXPECT_EQ(at(1.0).device_length(-3.0), -3);
}

TEST(ScaleModel, StepsFromTheNearestPreset) {
    const struct {
        double from;
        int direction;
        double to;
    } cases[] = {{1.125, 1, 1.25}, {1.2, 1, 1.5}, {3.0, 1, 2.0}, {1.0, -1, 1.0}, {1.5, 0, 1.25}};
    // The value first snaps to a preset and then moves: 1.2 snaps to 1.25 and goes up to 1.5. At
    // 1.125, halfway, the lower preset wins. The ends hold, so 3.0 snaps to 2.0 and stays there,
    // and direction 0 counts as a step down.
    for (const auto& [from, direction, to] : cases) {
        EXPECT_EQ(at(from).step(direction).scale(), to) << from;
    }
}

TEST(ScaleText, IsReadAndWritten) {
    for (const char* text : {"1.5", "1.5X", " 150% "}) {
        EXPECT_EQ(parse_scale(text).value(), 1.5) << text;
    }
    // Blank text means that no scale was given, which is not an error.
    EXPECT_EQ(parse_scale(" ").value(), std::nullopt);
    EXPECT_EQ(parse_scale("1.5 X").error(), "invalid scale 1.5 X (want e.g. 1.5, 1.5x, 150%)");
    // Two decimals are kept and trailing zeros dropped, but only after the point, so 10 keeps its
    // zero.
    EXPECT_EQ(format_scale(0.999), "1");
    EXPECT_EQ(format_scale(10.0), "10");
}

TEST(ScaleDetection, TakesTheFirstUsableSource) {
    const struct {
        std::optional<std::string_view> cli;
        std::map<std::string_view, std::string> env;
        std::optional<double> dpi;
        std::optional<double> gdk;
        // Holds either the scale and its source or the error text. An explicit value out of range
        // is an error, whereas an unusable detected one is passed over: 47 / 96 is about 0.49,
        // below 0.5, so the next source is tried.
        std::string_view expected;
    } cases[] = {
        {"150%", {{"VELTRANO_SCALE", "2"}}, {}, {}, "1.5 --scale"},
        {"40%", {{"VELTRANO_SCALE", "2"}}, {}, {}, "scale 40% out of range 0.50..4.00"},
        {{}, {{"VELTRANO_SCALE", " "}}, {}, 2.0, "1 VELTRANO_SCALE"},
        {" AUTO ", {{"GDK_SCALE", "3"}}, {}, 2.0, "2 gdk-scale-factor"},
        {{}, {{"VELTRANO_SCALE", ""}, {"GDK_SCALE", "2"}}, 144.0, 9.0, "2 GDK_SCALE"},
        {{}, {{"GDK_SCALE", " 2"}, {"GDK_DPI_SCALE", "1.25"}}, 144.0, {}, "1.5 Xft.dpi/96"},
        {{}, {{"GDK_DPI_SCALE", "1.25"}}, 47.0, {}, "1.25 GDK_DPI_SCALE(font-only-hint)"},
        {{}, {}, {}, {}, "1 default"},
    };
    for (const auto& row : cases) {
        // An unset variable gives nullopt, which differs from one set to a blank: the latter fixes
        // the scale at 1.
        const auto env = [&](std::string_view name) {
            return row.env.contains(name) ? std::optional(row.env.at(name)) : std::nullopt;
        };
        const Result<ResolvedScale> found = resolve_scale(row.cli, env, row.dpi, row.gdk);
        EXPECT_EQ(found ? format_scale(found->scale) + " " + found->source : found.error(), row.expected);
    }
}

TEST(ScaleDetection, TheFirstNumericDpiDecides) {
    // The indented line and the non-numeric one are skipped, so 96 is found. In the next case 0 is
    // numeric, so it ends the search although it is unusable.
    EXPECT_EQ(parse_xft_dpi(" Xft.dpi: 72\nXft.dpi: abc\r\nXft.dpi:\t96"), 96.0);
    EXPECT_EQ(parse_xft_dpi("Xft.dpi: 0\nXft.dpi: 96\n"), std::nullopt);
}

TEST(ScaleDetection, ReadsTheDpiOfARealServer) {
    // With -noreset the server keeps its state when the last client disconnects, so what xrdb
    // stores is still there for the next query.
    const test::XServer server("320x240x24", {"-noreset"});
    EXPECT_EQ(query_xft_dpi(), std::nullopt);
    ASSERT_EQ(run_command({"sh", "-c", "echo 'Xft.dpi: 144' | xrdb -merge"}).code, 0);
    const auto no_env = [](std::string_view) { return std::nullopt; };
    EXPECT_EQ(resolve_scale({}, no_env, query_xft_dpi(), {}).value().scale, 1.5);
}

TEST(HidpiLayout, SnapsEdgesAndGrowsWithTheTextOnly) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        // The required height is in logical units and so does not change with the scale.
        EXPECT_EQ(hidpi_required_height(at(scale), 620), 334);
    }
    const HidpiLayout layout = hidpi_layout(at(2.0), 620, 360);
    EXPECT_EQ(layout.rows[0], (Rect{21, 125, 1198, 62}));
    // The badge ends at 919 + 300 = 1219, exactly where the rows end at 21 + 1198.
    EXPECT_EQ(layout.badge, (Rect{919, 27, 300, 56}));
    const HidpiLayout cramped = hidpi_layout(at(1.0, 2.0), 10, 360);
    EXPECT_EQ(cramped.required_h, 591);
    EXPECT_FALSE(cramped.fits);
    // A width too small for the margins gives zero rather than a negative length.
    EXPECT_EQ(cramped.rule.width, 0);
}

TEST(HidpiPage, ShowsTheSampleAtAnySize) {
    test::RecordingPainter painter;
    for (const int size : {0, 20, 1'000'000}) {
        hidpi_page(painter, {}, {0, 0, size, size});
    }
    EXPECT_NE(painter.find_text("620x360 logical -> (930, 540) device, font 19.5px, hairline 2px"), nullptr);
    EXPECT_NE(painter.find_text("layout fits=true required_h=334"), nullptr);
}

}  // namespace
}  // namespace kestro::hidpi
