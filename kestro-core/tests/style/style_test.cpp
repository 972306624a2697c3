/*
 * Pins down the colour, theme, palette and style-set rules by exact values. The colour cases come
 * first, since the theme, palette and style results are made of such colours. The chosen theme is
 * shared state that `theme_remap` and `StyleSet` both read, so the tests that choose one hold a
 * `ScopedTheme`, which keeps the choice from reaching the next test.
 */
#include "kestro/style/style.hpp"

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/style/palette.hpp"

namespace kestro {
namespace {

TEST(Rgb, BlendsRoundHalfAwayAndPackingClamps) {
    // Halfway from 0 to 255 is 127.5, which rounds up to 128. The next line's amount of 1.7 counts
    // as 1, so a blend cannot overshoot its target.
    EXPECT_EQ((Rgb{0, 0, 0}.mix({255, 255, 255}, 0.5F)), (Rgb{128, 128, 128}));
    EXPECT_EQ((Rgb{0, 0, 0}.mix({255, 255, 255}, 1.7F)), (Rgb{255, 255, 255}));
    // Lightening moves towards white: 100 + 155 * 0.1 = 115.5, so 116. Darkening by the same
    // amount takes a tenth off and gives 90.
    EXPECT_EQ((Rgb{100, 100, 100}.lighten(0.1F)), (Rgb{116, 116, 116}));
    EXPECT_EQ((Rgb{100, 100, 100}.darken(0.1F)), (Rgb{90, 90, 90}));
    EXPECT_EQ((Rgb{9, 9, 9}.lighten(NAN)), Rgb{});
    // Channels may lie outside 0 to 255 until they are packed: 300 becomes FF and -5 becomes 00.
    EXPECT_EQ((Rgb{300, -5, 128}.to_u32()), 0xFF0080U);
}

TEST(Theme, IsFoundByExactKeyListedAndChosenOnce) {
    EXPECT_EQ(find_theme("nord"), &THEMES[6]);
    EXPECT_EQ(find_theme("Nord"), nullptr);
    const std::string list = theme_list_text();
    ASSERT_EQ(lines(list).size(), 13U);
    EXPECT_EQ(lines(list)[11], "  catppuccin-latte     Pastel light flavour of Catppuccin. (light)");

    const ScopedTheme none("");
    EXPECT_EQ(current_palette(), nullptr);
    set_current_theme(THEMES[2]);
    // The first choice stands: this second call changes neither the theme nor the palette derived
    // from it.
    set_current_theme(THEMES[3]);
    EXPECT_EQ(current_theme()->key, "dracula");
    EXPECT_EQ(*current_palette(), derive_palette(THEMES[2]));
}

TEST(Theme, RemapsFixedColoursBeforeGreys) {
    EXPECT_EQ(theme_remap({12, 12, 14}), (Rgb{12, 12, 14}));
    const ScopedTheme theme("github-dark");
    // {12, 12, 14} is nearly grey but has an entry of its own, so it becomes the background and
    // not the text colour that the dark grey {45, 46, 46} gets. 45 and 46 lie on either side of a
    // step between greys. {100, 121, 110} is too far from grey and stays as it is.
    const std::pair<Rgb, PackedRgb> cases[] = {
        {{59, 130, 246}, 0x2F81F7},  {{12, 12, 14}, 0x0D1117},    {{205, 205, 205}, 0x30363D},
        {{45, 46, 46}, 0xE6EDF3},    {{46, 46, 46}, 0x8B949E},    {{115, 115, 115}, 0x30363D},
        {{184, 184, 184}, 0x161B22}, {{100, 121, 110}, 0x64796E}, {{13, 17, 23}, 0x0D1117},
    };
    for (const auto& [color, remapped] : cases) {
        EXPECT_EQ(theme_remap(color).to_u32(), remapped) << color.r;
    }
}

TEST(Palette, SizesFollowTheFontSize) {
    const Palette palette = derive_palette(*find_theme("nord"), NAN);
    EXPECT_EQ((std::array{palette.radius_xl, palette.radius_lg, palette.radius_md, palette.radius_sm}),
              (std::array{18, 14, 8, 6}));
    EXPECT_EQ(palette.shadow_medium, (Shadow{0, 2, 6, 0.35F, {0, 0, 0}}));

    const Palette doubled = palette.rescale(32);
    // 35 and 11 are not twice the 18 and 6 above, so a rescale must not multiply radii that are
    // already rounded.
    EXPECT_EQ((std::array{doubled.radius_xl, doubled.radius_lg2, doubled.radius_sm}), (std::array{35, 29, 11}));
    EXPECT_EQ(doubled.shadow_large.blur, 28);
    EXPECT_EQ(doubled.text_sizes, (std::array{60, 34, 26, 22}));

    EXPECT_EQ(face_gradient(palette, {100, 100, 100}), (Gradient{{112, 112, 112}, {95, 95, 95}}));
    EXPECT_EQ(face_gradient(palette, palette.surface).top, (Rgb{79, 85, 99}));
}

TEST(StyleSet, LookupsFallBackToTheCurrentStyle) {
    StyleSet styles;
    EXPECT_EQ(styles.get("a").border_width, 1);
    for (const char* name : {"a", "b", "c"}) {
        // The radius of -3 is stored as 0, which the last line of the test checks.
        styles.add_simple(name, {}, {}, -3, 0, "");
    }
    EXPECT_EQ(styles.select("b"), 1);
    EXPECT_EQ(styles.select("z"), -1);
    EXPECT_EQ(styles.get("z").name, "b");
    EXPECT_EQ(styles.at(-1).name, "b");
    // Removal keeps the current position, not the current name: "b" was at 1, and "c" moves into
    // that place. Once "c" goes too, position 1 is past the end and "b" is current again.
    EXPECT_EQ(styles.remove("a"), 0);
    EXPECT_EQ(styles.current().name, "c");
    EXPECT_EQ(styles.remove("c"), 0);
    EXPECT_EQ(styles.current().name, "b");
    EXPECT_EQ(styles.current().radius, 0);
}

TEST(StyleSet, TakesThemeColoursAndFallsBackThroughFonts) {
    // Knows a single font and records the names it is asked for, which shows the order of the
    // fallbacks and that a loaded font is not asked for again.
    struct OnlyHelvetica final : FontLoader {
        std::vector<std::string> asked;
        std::optional<FontMetrics> load_font(std::string_view name) override {
            asked.emplace_back(name);
            return name == "helvetica" ? std::optional(FontMetrics{10, 3, 6}) : std::nullopt;
        }
    } loader;

    const ScopedTheme theme("nord");
    StyleSet styles;
    styles.add_simple("default", {1, 2, 3}, {4, 5, 6}, 6, 1, "own");
    // The theme's colour replaces the {1, 2, 3} given above.
    EXPECT_EQ(styles.current().bg, 0x3B4252U);
    // Two characters at 8 each before a font is loaded, then at the font's own 6. Counting the
    // bytes of "é" would give more.
    EXPECT_EQ(styles.current().text_width("éa"), 16);
    EXPECT_TRUE(styles.load_font("default", loader));
    EXPECT_TRUE(styles.load_font("default", loader));
    EXPECT_EQ(loader.asked, (std::vector<std::string>{"own", "fixed", "helvetica"}));
    EXPECT_EQ(styles.current().text_width("éa"), 12);
}

}  // namespace
}  // namespace kestro
