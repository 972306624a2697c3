/*
 * Checks the drawing helpers for faces, text and marks by what they ask of a painter. A recording
 * painter keeps the calls, and tests compare the boxes of one kind of call in the order they were
 * made. Raised faces are looked up in the shape cache instead, by building the expected
 * description and its key again. Theme, backdrop and font are state that outlives a call, so some
 * tests also check that they are put back.
 */
#include <gtest/gtest.h>

#include "kestro/paint/canvas.hpp"
#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/faces.hpp"
#include "kestro/paint/marks.hpp"
#include "kestro/paint/shape.hpp"
#include "kestro/paint/shape_cache.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro {
namespace {

using test::Op;

constexpr Rgb kFill{90, 120, 150};

// For lines the box holds the start point and the distance to the end, and for text the start and
// the baseline.
std::vector<Rect> boxes(const test::RecordingPainter& painter, Op op) {
    std::vector<Rect> found;
    for (const auto& call : painter.calls_of(op)) {
        found.push_back(call.box);
    }
    return found;
}

/// Whether a raised face of just this description has been drawn.
bool was_drawn(int w, int h, int radius, const Shadow& shadow, ShapeBorder border, Rgb fill) {
    // Needs a theme in force, since current_palette() is dereferenced. The key has to match in
    // full, so a wrong radius, border or shadow shows up as a missing entry.
    ShapeSpec spec{.border = border, .highlight = current_palette()->highlight, .w = w, .h = h, .radius = radius};
    spec.set_fill(face_gradient(*current_palette(), fill));
    spec.set_shadow(shadow);
    return shape_cache_get(shape_key(spec)) != nullptr;
}

TEST(Faces, BackdropIsClampedAndRestored) {
    struct Child {
        std::optional<Rgb> seen;
        // Notes the backdrop while the child is being painted, the time during which it is meant
        // to be set.
        void paint(Painter&, const StyleSet&) { seen = backdrop_color(); }
    } child;
    test::RecordingPainter painter;
    with_backdrop({300, -5, 128}, child, painter, StyleSet{});
    EXPECT_EQ(child.seen, (Rgb{255, 0, 128}));
    EXPECT_EQ(backdrop_color(), std::nullopt);
}

TEST(Faces, PlainPanelRoundsItsFillOnlyWhenThereIsRoom) {
    test::RecordingPainter painter;
    // Two radii of 6 need 12 pixels and the side has 10, so the fill stays square while the
    // outline keeps its four arcs.
    draw_panel(painter, {.radius = 6}, 0, 0, 10, 10);
    EXPECT_EQ(boxes(painter, Op::FillRect), (std::vector<Rect>{{0, 0, 10, 10}}));
    EXPECT_EQ(painter.calls_of(Op::DrawArc).size(), 4U);
    painter.calls.clear();
    draw_panel(painter, {.radius = 2}, 0, 0, 20, 10);
    // Two crossing bars cover the panel except for its corners, which the four circles of diameter
    // 4 fill in.
    EXPECT_EQ(boxes(painter, Op::FillRect), (std::vector<Rect>{{2, 0, 16, 10}, {0, 2, 20, 6}}));
    EXPECT_EQ(boxes(painter, Op::FillArc),
              (std::vector<Rect>{{0, 0, 4, 4}, {16, 0, 4, 4}, {16, 6, 4, 4}, {0, 6, 4, 4}}));
}

TEST(Faces, SizeAndStateChooseTheLook) {
    const ScopedTheme theme("github-dark");
    const Palette& p = *current_palette();
    const ShapeBorder plain{p.border_color, 1};
    test::RecordingPainter painter;
    // Faces left over from earlier drawing could otherwise satisfy was_drawn().
    clear_shape_cache();
    // The rows sit around the size limits: one pixel less in width takes 120 x 72 from the largest
    // radius and shadow to a smaller radius and none, and 44 against 40 in height changes the
    // radius alone.
    const std::tuple<int, int, int, Shadow> cards[] = {
        {120, 72, p.radius_xl, p.shadow_large}, {119, 72, p.radius_lg, p.shadow_none},
        {60, 44, p.radius_lg, p.shadow_medium}, {60, 40, p.radius_md, p.shadow_medium},
        {60, 23, p.radius_sm, p.shadow_none},
    };
    for (const auto& [w, h, radius, shadow] : cards) {
        draw_elevated_box(painter, p, 0, 0, w, h, kFill, {});
        EXPECT_TRUE(was_drawn(w, h, radius, shadow, plain, kFill)) << w << "x" << h;
    }
    draw_control_face(painter, p, 0, 0, 50, 30, kFill, {}, FaceState::Pressed);
    EXPECT_TRUE(was_drawn(50, 30, p.radius_md, p.shadow_none, plain, kFill.darken(0.12F)));
    draw_pill_face(painter, p, 0, 0, 50, 30, kFill, {}, FaceState::Focused);
    // A pill's radius is half its height, 15 of 30.
    EXPECT_TRUE(was_drawn(50, 30, 15, p.shadow_medium, {p.focus_color, p.focus_width}, kFill));
    painter.calls.clear();
    // The selection is inset by 4 at the sides and 2 above and below; 5 - 8 would be negative, so
    // the width is held at 1. A panel of width 1 has 1 - 1 = 0 left for a shape and falls back to
    // an outline.
    draw_selection_face(painter, p, 10, 10, 5, 20, {});
    draw_panel(painter, {}, 1, 2, 31, 22);
    draw_panel(painter, {}, 1, 2, 1, 22);
    EXPECT_EQ(boxes(painter, Op::Shape), (std::vector<Rect>{{14, 12, 1, 16}, {1, 2, 30, 20}}));
    EXPECT_EQ(boxes(painter, Op::DrawRect), (std::vector<Rect>{{1, 2, 0, 20}}));
}

TEST(DrawText, AlignsInTheChosenFont) {
    const Style style{.font_metrics = test::kFixedMetrics};
    test::RecordingPainter painter;
    // A style without a font draws nothing, which is why three texts are recorded for four calls.
    draw_text_at(painter, Style{}, 0, 0, "no font");
    draw_text_centered(painter, style, 0, 0, 20, 21, "abc");
    draw_text_right_pt(painter, style, 100, 9, "abc", 12, true);  // 17 pixels: ascent 14, 9 wide
    // The text is 27 wide, so it starts at (47 - 27) / 2 = 10. Its baseline is (27 - 17) / 2 + 14
    // = 19.
    draw_text_centered_pt(painter, style, 0, 0, 47, 27, "abc", 12, true);
    EXPECT_EQ(boxes(painter, Op::Text), (std::vector<Rect>{{-1, 15}, {73, 9}, {10, 19}}));
    // The larger font chosen for the texts in points must not stay selected.
    EXPECT_EQ(painter.font_metrics(), test::kFixedMetrics);

    Canvas without_fonts(1, 1);
    // 51 is 3 * 17, the characters times the pixel size, and 25 is half of that rounded down.
    EXPECT_EQ(text_width_pt(without_fonts, "abc", 12, true), 25);
    EXPECT_EQ(text_width_pt(without_fonts, "abc", 12, false), 51);
}

TEST(Marks, AreMadeOfLines) {
    test::RecordingPainter painter;
    // Centred on (20, 20) with size 12, the mark spans 14 to 26: a short stroke down to (18, 26),
    // then a long one up to (26, 14).
    draw_check_mark(painter, 0, 20, 20, 12);
    // A triangle is stacked from lines that shrink by 2 towards its tip. They lie one pixel apart,
    // so the mark's line width of 2 must not carry over.
    draw_triangle_up(painter, 0, 10, 20, 2);
    draw_triangle_right(painter, 0, 10, 20, 2);
    EXPECT_EQ(boxes(painter, Op::Line),
              (std::vector<Rect>{
                  {14, 20, 4, 6}, {18, 26, 8, -12}, {8, 20, 4, 0}, {9, 19, 2, 0}, {10, 18, 0, 4}, {11, 19, 0, 2}}));
    EXPECT_EQ(painter.calls.front().line_width, 2);
    EXPECT_EQ(painter.calls.back().line_width, 1);
}

}  // namespace
}  // namespace kestro
