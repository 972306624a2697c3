/*
 * Tests the undo stack against a small document that its steps really edit, so a wrong order shows
 * up in the text as well as in the labels. The tests cover the saved point, grouping and the
 * keyboard shortcuts.
 */
#include <gtest/gtest.h>

#include "kestro/gui/undo/undo_stack.hpp"

namespace kestro::undo {
namespace {

class Undo : public testing::Test {
protected:
    /// Each step appends its letter to the document.
    void type(std::string_view letters) {
        for (const char letter : letters) {
            // Pushing also runs the step, which is how the letter reaches the document. The undo
            // half checks that its own letter is last, so steps undone out of order fail at once.
            stack.push({{letter},
                        [this, letter] { document += letter; },
                        [this, letter] {
                            EXPECT_EQ(document.back(), letter);
                            document.pop_back();
                        }});
        }
    }

    std::string document;
    UndoStack stack;
};

TEST_F(Undo, SavedPointIsLostWithItsStep) {
    type("AB");
    stack.mark_saved();
    stack.undo();
    EXPECT_TRUE(stack.is_dirty());
    stack.redo();
    EXPECT_TRUE(stack.is_clean());
    stack.undo();
    // The saved state lay one redo ahead, and a new step discards that redo, so no sequence of
    // undos leads back to it.
    type("D");
    EXPECT_EQ(stack.saved_index(), std::nullopt);

    stack = UndoStack(2);
    type("A");
    stack.mark_saved();
    // The limit of 2 drops "A" from the bottom and shifts the saved index from 1 to 0, still
    // reachable by undoing both steps. "D" then drops "B" and the saved point falls off the end.
    type("BC");
    EXPECT_EQ(stack.labels(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(stack.saved_index(), 0U);
    type("D");
    EXPECT_EQ(stack.saved_index(), std::nullopt);
}

TEST_F(Undo, GroupsFlattenIntoOneStepOrAreCancelled) {
    stack.begin_group("");
    type("A");
    stack.begin_group("inner");
    type("B");
    // Only the outermost end makes a step; its empty label becomes "Edit".
    EXPECT_EQ(stack.end_group(), std::nullopt);
    EXPECT_EQ(stack.end_group(), "Edit");

    stack.begin_group("dropped");
    type("CD");
    EXPECT_EQ(stack.undo(), std::nullopt);
    // The point saved here includes "CD", which the cancel takes back, so the stack must end up
    // dirty. The 2 returned below counts the steps undone, not groups.
    stack.mark_saved();
    EXPECT_EQ(stack.cancel_groups(), 2U);
    EXPECT_EQ(document, "AB");
    EXPECT_TRUE(stack.is_dirty());
    EXPECT_EQ(stack.undo_label(), "Undo Edit");
    stack.undo();
    EXPECT_EQ(document, "");
}

TEST_F(Undo, AnswersItsKeys) {
    type("AB");
    EXPECT_EQ(stack.handle_key(U'z', false, false), std::nullopt);
    stack.handle_key(U'z', true, false);
    // The capital letter without Shift, as Caps Lock produces it, still means undo.
    stack.handle_key(U'Z', true, false);
    EXPECT_EQ(stack.handle_key(U'z', true, true), (UndoKeyOutcome{UndoKeyOutcome::Kind::Redone, "A"}));
    stack.handle_key(U'y', true, false);
    EXPECT_EQ(document, "AB");
}

}  // namespace
}  // namespace kestro::undo
