#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/accessibility/contrast.hpp"
#include "kestro/gui/accessibility/demo.hpp"
#include "kestro/gui/accessibility/preferences.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro::accessibility {
namespace {

TEST(Contrast, ReadsAndWritesColours) {
    EXPECT_EQ(parse_hex_rgb("  ##FF3300 ").value(), (Channels{1.0, 0.2, 0.0}));
    for (const std::string text : {" #1f1f2", "#1f1f24a", "+f1f24", "éééé", "###"}) {
        EXPECT_EQ(contrast_ratio(text, "bad"), failure("want #rrggbb, got " + text));
    }
    EXPECT_EQ(contrast_ratio("000000", "bad"), failure("want #rrggbb, got bad"));
    EXPECT_EQ(rgb_to_hex(kNaN, 0.5, 7.0), "#0080ff");
    EXPECT_EQ(rgb_to_hex({300, -5, 16}), "#ff0010");
    EXPECT_DOUBLE_EQ(contrast_ratio("#000000", "#ffffff").value(), 21);
    EXPECT_DOUBLE_EQ(contrast_ratio("#ffffff", "#000000").value(), 21);
}

TEST(Contrast, ChecksEveryTheme) {
    const auto all = builtin_theme_contrast();
    ASSERT_EQ(all.size(), 13U);
    EXPECT_EQ(all.back().first, THEMES.back().key);
    std::vector<std::pair<std::string_view, int>> failures;
    for (const ContrastCheck& check : all.front().second) {
        if (!check.pass) {
            failures.emplace_back(check.fg, round_to<int>(check.ratio * 100));
        }
    }
    EXPECT_EQ(failures, (decltype(failures){{"muted", 437}, {"success", 403}, {"warning", 255}, {"border", 184}}));

    const ThemeSlots partial{{{"bg", "#000000"}, {"fg", "#ffffff"}, {"accent", "blue"}}};
    EXPECT_EQ(check_theme_contrast(partial).size(), 1U);
    EXPECT_EQ(contrast_or_fallback(partial, "#000000", "accent"), 1.0);
}

TEST(Contrast, RingFallsBackToTheTextColour) {
    Theme theme;
    theme.text = theme.accent = theme.surface = {255, 255, 255};
    theme.text.r = 0;
    const FocusRingReport faint = theme_contrast_report(&theme, false);
    EXPECT_EQ(std::tuple(faint.color, faint.source, faint.width, faint.ok),
              std::tuple("#00ffff", "fg-fallback", 2.0, false));
    const FocusRingReport strong = theme_contrast_report(&theme, true);
    EXPECT_EQ(std::tuple(strong.color, strong.source, strong.width, strong.ok),
              std::tuple("#ffff00", "accent", 3.0, true));
    EXPECT_NEAR(strong.ratio_surface, 19.56, 0.005);
}

TEST(ReducedMotion, TheOptionWinsOverTheVariable) {
    const std::string variable = "VELTRANO_REDUCED_MOTION";
    const struct {
        std::optional<std::string_view> option;
        std::optional<std::string> environment;
        Result<MotionPrefs> expected;
    } cases[] = {
        {" Reduce ", "maybe", MotionPrefs{"--reduced-motion", true}},
        {"off", "1", MotionPrefs{"--reduced-motion", false}},
        {"", "1", MotionPrefs{"--reduced-motion", false}},
        {" Yes Please", "1", failure("invalid boolean yes please")},
        {{}, "1", MotionPrefs{variable, true}},
        {{}, "NO-PREFERENCE", MotionPrefs{variable, false}},
        {{}, " ", MotionPrefs{variable, false}},
        {{}, "2", failure("invalid boolean 2")},
        {{}, "", MotionPrefs{"default", false}},
        {{}, {}, MotionPrefs{"default", false}},
    };
    for (const auto& row : cases) {
        const auto get_env = [&](std::string_view name) { return name == variable ? row.environment : std::nullopt; };
        EXPECT_EQ(reduced_motion(row.option, get_env), row.expected) << &row - cases;
    }
}

TEST(ScreenReader, ProbeFindsFilesOnThePath) {
    const test::TempDir dir;
    const std::string orca = dir.write("orca", "");
    const std::string launcher = dir.write("at-spi-bus-launcher", "");
    dir.write("accerciser/not-a-program", "");
    const test::ScopedEnv path("PATH", dir.path());
    const ScreenReaderProbe probe = probe_screen_reader();
    EXPECT_EQ(probe.orca, orca);
    EXPECT_EQ(probe.bus_launcher, launcher);
    EXPECT_EQ(probe.accerciser, std::nullopt);
}

TEST(AccessibilityPage, SpeaksFourRowsAndRingsTheFirst) {
    const test::ScopedEnv path("PATH", std::nullopt);
    test::RecordingPainter painter;
    accessibility_page(painter, {}, {0, 0, 600, 180});
    const std::vector<std::string> expected{
        "7 Accessibility",
        "focus ring #2673d9 (accent, 4.3:1) audit issues=0",
        "Search widgets, searchbox, chart, 11 of 563 results",
        "Widget results, listbox, StockCandlestickChart, 3 of 11",
        "Rounded corners, checkbox, checked",
        "Panel opacity, slider, 80%",
        "AT-SPI bridge NOT implemented; screen reader verified=false orca=false",
    };
    EXPECT_EQ(painter.texts(), expected);
    const auto outlines = painter.calls_of(test::Op::DrawRect);
    ASSERT_EQ(outlines.size(), 3U);
    EXPECT_EQ(outlines[1].box, (Rect{10, 44, 579, 21}));
    EXPECT_EQ(outlines[2].box, (Rect{11, 45, 577, 19}));
    for (const int size : {0, 20, 1'000'000}) {
        accessibility_page(painter, {}, {0, 0, size, size});
    }
}

}  // namespace
}  // namespace kestro::accessibility
