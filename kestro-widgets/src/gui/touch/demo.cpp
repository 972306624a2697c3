/*
 * Runs the gesture, momentum and audit code on fixed made-up input and draws the results on one
 * card. Pointer events are synthesized, fed to a fresh recognizer and reduced to the description
 * of its last gesture. The audit reports feed both the sketches and one text line, and the
 * scroller's final offset feeds a text line and the bar at the bottom. Nothing is kept between
 * paints.
 */
#include "kestro/gui/touch/demo.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/touch/gesture_recognizer.hpp"
#include "kestro/gui/touch/momentum_scroller.hpp"
#include "kestro/gui/touch/target_audit.hpp"

namespace kestro::touch {
namespace {

constexpr double kScrollRange = 600.0;
constexpr int kLinePitch = 20;

std::string describe_outcome(const std::vector<PointerEvent>& events) {
    GestureRecognizer recognizer = GestureRecognizer::with_defaults();
    for (const PointerEvent& event : events) {
        recognizer.handle(event);
    }
    // The events must produce at least one gesture, since value() throws when there is none.
    return recognizer.last().value().describe();
}

std::vector<TargetReport> audit_samples() {
    const TouchTarget targets[] = {
        {"ok-button", {0, 0, 96, 48}},
        {"tiny-icon", {120, 0, 24, 24}},
        {"close-pair", {152, 0, 48, 48}},
    };
    return audit_targets(targets, 44.0, 8.0);
}

void draw_sketches(Painter& painter, const PanelPalette& palette, int left, int top,
                   const std::vector<TargetReport>& reports) {
    // Sides are drawn at least 10 px long, so a very small target can still be seen.
    const auto side = [](double size) { return std::max(saturate_cast<int>(size), 10); };
    int number = 0;
    for (const TargetReport& report : reports) {
        const Rect box{left + saturate_cast<int>(report.rect.x), top, side(report.rect.width),
                       side(report.rect.height)};
        fill_box(painter, box, report.ok() ? palette.selection : palette.surface);
        stroke_box(painter, box, report.ok() ? palette.accent : palette.error);
        draw_text_clipped(painter, box.x + 3, box.bottom() + 14, fmt::format("#{}", ++number), palette.text_muted, 40);
    }
}

}  // namespace

void touch_page(Painter& painter, const PanelPalette& palette, const Rect& bounds) {
    MomentumScroller scroller(0.0, 0.0, kScrollRange);
    scroller.fling(900.0);
    // The step limit bounds the work done in a paint, even if the scroller is slow to stop.
    const std::size_t ticks = scroller.settle(16.0, 10'000);
    const std::vector<TargetReport> reports = audit_samples();
    const AuditSummary audit = audit_summary(reports);
    // The pinch opens from 80 to 140 px while turning 24 degrees, so its line reads scale=1.75 and
    // rot=24deg. Its second lift yields no gesture, which leaves the pinch end as the last one.
    const std::string results[] = {
        describe_outcome(drag_events(60, 80, 180, 20, 0, 1, 180, 6)),
        describe_outcome(pinch_events(200, 100, 0, 80, 140, 24, 320, 6)),
        fmt::format("momentum fling 900px/s -> offset {}px in {} ticks", format_fixed(scroller.offset(), 0), ticks),
        fmt::format("44px audit: {} pass, {} fail ({})", audit.passed, audit.failed, join(reports[1].problems, "; ")),
    };

    const int top = draw_card(painter, palette, bounds, "18 Touch / gestures",
                              "tap, long-press, pan, swipe, pinch placeholder, audit");
    draw_sketches(painter, palette, bounds.x + 10, top + 4, reports);
    // A sketch starts at top + 4, and the tallest sample is 48 px with its label 14 px lower, so
    // the sketches reach down to top + 66 and the rows clear them by 12 px.
    int y = top + 78;
    for (const std::string& line : results) {
        draw_list_row(painter, palette, bounds, y, line, palette.text);
        y += kLinePitch;
    }
    const int bar_width = inner_width(bounds) / 2;
    draw_progress_bar(painter, bounds.x + 10, y + 2, bar_width, scroller.offset() / kScrollRange, palette.border,
                      palette.accent);
}

}  // namespace kestro::touch
