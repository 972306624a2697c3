/*
 * Drives a DragController with plain pointer and key calls and checks what it reports and which
 * callbacks run. The fixture registers one source and one target whose callbacks append to a
 * shared log, so a comparison of the log shows both the order of calls and the absence of unwanted
 * ones. A gesture runs from pointer_down through pointer_move, which creates the payload past a
 * threshold, to pointer_up, which picks the effect and calls the target before the source. Further
 * tests cover the effect and slot rules, the list payload formats and the demo page.
 */
#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/drag_drop/controller.hpp"
#include "kestro/gui/drag_drop/demo.hpp"
#include "kestro/testing/python.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::drag_drop {
namespace {

using enum DropEffect;
using clipboard::kMimeText;
using clipboard::kMimeUtf8String;
using Texts = std::vector<std::string>;

/// The source "left" at x 0..100 and the target "right" at x 200..300. Their callbacks write to `log`.
class Drag : public testing::Test {
protected:
    Drag() {
        add_source("left", 0);
        add_target("dropped");
    }

    void add_source(const std::string& name, double left) {
        // The payload is the x of the point handed to the callback, which lets a test see where
        // the drag was taken to begin.
        DragSource source(name, {left, 0, 100, 100},
                          [](double x, double /*y*/) { return ClipboardPayload::from_text(std::to_string(int(x))); });
        source.on_end = [this](DropEffect effect, bool accepted) {
            log.push_back(std::string(effect_name(effect)) + (accepted ? " taken" : " refused"));
        };
        drag.registry.add_source(std::move(source).label("item"));
    }

    void add_target(const std::string& note) {
        // The note is captured by value because the callback outlives this call; it also tells
        // apart targets that share a name.
        const auto on_drop = [this, note](const DropEvent& /*event*/) {
            log.push_back(note);
            return true;
        };
        drag.registry.add_target(DropTarget("right", {200, 0, 100, 100}, on_drop).accept({"a/b", kMimeUtf8String}));
    }

    // The most recently added target, which lies on top when several overlap.
    DropTarget& target() { return drag.registry.targets().back(); }

    void hover_from(double x) {
        // A failed ASSERT leaves only this helper, so the calling test carries on.
        ASSERT_TRUE(drag.pointer_down(x, 10, 1));
        ASSERT_TRUE(drag.pointer_move(250, 60, false, false));
    }

    std::optional<DropEvent> release() { return drag.pointer_up(250, 30, false, false); }

    DragController drag;
    Texts log;
};

TEST_F(Drag, StartsBeyondTheThresholdWithThePressPoint) {
    // The right edge does not belong to the source: its x range is 0 up to but not including 100.
    EXPECT_FALSE(drag.pointer_down(100, 10, 1));
    EXPECT_FALSE(drag.pointer_down(10, 10, 3));
    EXPECT_TRUE(drag.pointer_down(10, 10, 1));
    EXPECT_FALSE(drag.pointer_down(20, 20, 1));
    // Both axes moved by exactly 8, which is not enough although the straight distance is about
    // 11.3. The next move starts the drag because 8.5 on one axis exceeds 8, so the axes are
    // judged separately.
    EXPECT_FALSE(drag.pointer_move(18, 2, false, false));
    EXPECT_TRUE(drag.pointer_move(15, 18.5, false, false));
    // The press was at x 10 and the pointer is now at 15; the payload has to come from the press.
    EXPECT_EQ(drag.payload()->read_text(), "10");
    EXPECT_EQ(drag.label(), "item");
    EXPECT_FALSE(drag.hover());
}

TEST_F(Drag, AClickOrAnEmptyPayloadEndsQuietly) {
    drag.pointer_down(10, 10, 1);
    EXPECT_FALSE(release());
    // A source may decline by returning an empty payload. The gesture then ends in Idle without
    // counting as cancelled and without calling on_end.
    drag.registry.sources()[0].make_payload = [](double, double) { return ClipboardPayload(); };
    EXPECT_TRUE(drag.pointer_down(10, 10, 1));
    EXPECT_FALSE(drag.pointer_move(250, 60, false, false));
    EXPECT_EQ(drag.phase(), DragPhase::Idle);
    EXPECT_FALSE(drag.cancelled());
    EXPECT_EQ(log, Texts{});
}

TEST_F(Drag, DropGoesToTheHoveredTargetAmongNamesakes) {
    add_target("dropped on top");
    target().slot_at = [](double /*x*/, double y) { return drop_slot_at(y, 0, 24, 3); };
    hover_from(10);
    // Rows are 24 high, so y 60 gives 60 / 24 = 2.5 and slot 2. The release happens at y 30, where
    // 1.25 gives slot 1, so the drop must work out its slot afresh.
    EXPECT_EQ(drag.hover()->slot, 2U);
    EXPECT_EQ(release().value().to_string(), "move left -> right via UTF8_STRING @1");
    EXPECT_EQ(log, (Texts{"dropped on top", "move taken"}));
    // The finished drop keeps its payload although the controller has already let go of its own.
    EXPECT_EQ(drag.last_drop().value().read_items(), Texts{"10"});
    EXPECT_FALSE(drag.cancelled() || drag.payload() || drag.hover() || drag.pressed());
}

TEST_F(Drag, EveryKindOfRefusalCancels) {
    const auto refused_drop = [this](bool ctrl) {
        hover_from(10);
        return !drag.pointer_up(250, 30, ctrl, false) && drag.cancelled();
    };
    // The setter works on an rvalue, so the target is moved out and assigned back. It now takes
    // only Move, and releasing with Ctrl asks for Copy, which leaves no effect in common.
    target() = std::move(target()).effects({Move});
    EXPECT_TRUE(refused_drop(true));
    target().accept_filter = [](const DropEvent&) { return false; };
    EXPECT_TRUE(refused_drop(false));
    // Each obstacle is removed before the next is set, so that every refusal has a single cause.
    target().accept_filter = nullptr;
    target().accepts = {"a/b"};
    EXPECT_TRUE(refused_drop(false));
    target().accepts = {kMimeUtf8String};
    target().on_drop = [](const DropEvent&) { return false; };
    EXPECT_TRUE(refused_drop(false));
    EXPECT_EQ(log, (Texts{"none refused", "move refused", "move refused", "move refused"}));
}

TEST_F(Drag, EscapeCancelsAndTellsOnlyADraggingSource) {
    EXPECT_FALSE(drag.on_key(NamedKey::Escape));
    drag.pointer_down(10, 10, 1);
    // Escape is consumed while the button is merely pressed, but on_end stays silent because no
    // drag had begun. That is why the log ends up with one entry.
    EXPECT_TRUE(drag.on_key(NamedKey::Escape));
    hover_from(10);
    EXPECT_FALSE(drag.on_key(NamedKey::Enter));
    EXPECT_TRUE(drag.on_key(NamedKey::Escape));
    EXPECT_TRUE(drag.cancelled());
    EXPECT_EQ(log, Texts{"none refused"});
}

TEST_F(Drag, FollowsItsSourceThroughRemovals) {
    add_source("other", 100);
    hover_from(110);
    drag.registry.remove("left");
    // Removing an earlier source shifts the indices, and the pressed index has to follow from 1 to
    // 0.
    EXPECT_EQ(drag.pressed(), 0U);
    drag.registry.remove("other");
    // A new source of the same name must not revive the gesture that ended with the old one.
    add_source("other", 100);
    EXPECT_EQ(drag.phase(), DragPhase::Idle);
    EXPECT_FALSE(release());
    EXPECT_EQ(log, Texts{});

    // The callback removes its own source and target in the middle of the drop. The source's
    // on_end must still run afterwards, so the controller cannot depend on finding either in the
    // registry by then.
    target().on_drop = [this](const DropEvent& event) {
        drag.registry.remove(event.source);
        drag.registry.remove(event.target);
        return true;
    };
    hover_from(110);
    EXPECT_TRUE(release());
    EXPECT_EQ(log, Texts{"move taken"});
}

TEST_F(Drag, ExternalDropLeavesTheGestureAlone) {
    hover_from(10);
    EXPECT_FALSE(drag.drop_external(ClipboardPayload::single("c/d", "x"), 250, 10, false, false));
    // Ctrl turns the external drop into a copy. The log gains only the target's note, since no
    // source takes part, and the internal drag keeps its hover.
    const DropEvent drop = drag.drop_external(ClipboardPayload::single("a/b", "x"), 250, 10, true, false).value();
    EXPECT_EQ(drop.to_string(), "copy (external) -> right via a/b");
    EXPECT_TRUE(drop.external);
    EXPECT_EQ(drag.hover()->source, "left");
    EXPECT_EQ(log, Texts{"dropped"});
}

TEST(DropEffects, FollowTheModifiers) {
    const struct {
        DropEffects target;
        // The four results are indexed by keys, with Ctrl worth 2 and Shift worth 1. Ctrl alone
        // insists on Copy and Shift alone on Move, giving None if the target lacks it; with both
        // or neither, whichever effect is available is used.
        DropEffects plain_shift_ctrl_both;
    } cases[] = {
        {{Copy, Move}, {Move, Move, Copy, Copy}},
        {{Copy}, {Copy, None, Copy, Copy}},
        {{Move}, {Move, Move, None, Move}},
        {{None}, {None, None, None, None}},
    };
    for (const auto& [target, expected] : cases) {
        for (std::size_t keys = 0; keys < 4; ++keys) {
            EXPECT_EQ(negotiate_effect({Copy, Move}, target, keys >= 2, keys % 2 == 1), expected[keys]) << keys;
        }
    }
}

TEST(DropSlots, StayWithinTheList) {
    EXPECT_EQ(drop_slot_at(-5, 0, 24, 3), 0U);
    EXPECT_EQ(drop_slot_at(kNaN, 0, 24, 3), 0U);
    // The value must be limited before it becomes an integer, because converting a double that is
    // out of range is undefined. A row height of zero, below, gives the end of the list.
    EXPECT_EQ(drop_slot_at(1e300, 0, 24, 3), 3U);
    EXPECT_EQ(drop_slot_at(5, 0, 0, 3), 3U);
}

TEST(ListItems, AreReadBackByUsAndByPython) {
    // Covers what JSON has to escape, such as quotes, backslashes and control characters, along
    // with text outside ASCII.
    const Texts items{"a\"]\\", "\t\r\n\x01", "ü😀"};
    const ClipboardPayload payload = list_items_payload(items, "\"left\"");
    EXPECT_EQ(read_list_items(payload), items);
    // Python's json module acts as an independent reader. The binary streams avoid any translation
    // of encodings or line ends.
    EXPECT_EQ(test::run_python(R"(
import json, sys
drag = json.load(sys.stdin.buffer)
sys.stdout.buffer.write('|'.join([drag['source']] + drag['items']).encode())
)",
                               *payload.get(kMimeListItems)),
              "\"left\"|" + join(items, "|"));
}

TEST(ListItems, FallBackToFilesAndThenToLines) {
    ClipboardPayload payload = list_items_payload({"/a", "/b"}, "left");
    EXPECT_EQ(payload.targets().size(), 5U);
    // The file formats are offered only if all items are paths; the empty item removes two of the
    // five.
    EXPECT_EQ(list_items_payload({"/a", ""}, "left").targets().size(), 3U);
    // Entries that are not strings are skipped, without giving up the rest of the list.
    payload.insert(kMimeListItems, R"({"items": ["x", 5, "y"], "z": "z"})");
    EXPECT_EQ(read_list_items(payload), (Texts{"x", "y"}));
    // A valid empty list is an answer in itself and does not fall back, whereas the truncated JSON
    // further down does.
    payload.insert(kMimeListItems, R"({"items": []})");
    EXPECT_EQ(read_list_items(payload), Texts{});
    payload.insert(kMimeListItems, R"({"items": ["x", "cut of)");
    EXPECT_EQ(read_list_items(payload), (Texts{"/a", "/b"}));

    const auto text = ClipboardPayload::single(kMimeText, " \n  apple\r\n\n");
    // Blank lines and the carriage return go, but leading spaces belong to the item.
    EXPECT_EQ(read_list_items(text), Texts{"  apple"});
    EXPECT_EQ(payload_text(text, "STRING"), " \n  apple\r\n\n");
    EXPECT_EQ(payload_text(text, "image/png"), std::nullopt);
}

TEST(DragDropPage, ShowsTheHoverWithTheHintClearOfTheBadge) {
    test::RecordingPainter painter;
    // The largest page is drawn first because the rectangle checked below is picked by its index
    // among all recorded calls.
    for (const int size : {1'000'000, 20, 0}) {
        drag_drop_page(painter, {}, {0, 0, size, size});
    }
    const test::DrawCall* badge = painter.find_text("move via application/x-veltrano-list-items");
    const test::DrawCall* hint = painter.find_text("valid hover, release drops");
    ASSERT_TRUE(badge && hint);
    EXPECT_GT(hint->box.x, badge->box.x + estimated_text_width(badge->text));
    EXPECT_EQ(painter.calls_of(test::Op::DrawRect).at(2).color, PanelPalette().success.to_u32());
}

}  // namespace
}  // namespace kestro::drag_drop
