/*
 * Checks how accessibility nodes describe themselves, how focus moves and keys are routed over a
 * tree of them, what an audit of a tree reports, and which nodes a stack of toasts produces. The
 * trees are built by hand with two small helpers. Most focus tests drive one manager through a run
 * of calls, so a later expectation rests on the focus, the ring and the history that the earlier
 * calls left behind.
 */
#include <climits>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/accessibility/audit.hpp"
#include "kestro/gui/accessibility/focus.hpp"
#include "kestro/gui/accessibility/toast_nodes.hpp"

namespace kestro::accessibility {
namespace {

using Texts = std::vector<std::string>;
using enum A11yState;
using enum KeyOutcome::Kind;

// The id is fixed, so a group nested in another group repeats "root"; the audit test relies on
// that for its duplicates.
A11yNode group(std::vector<A11yNode> children) {
    return A11yNode("root", "", Role::Group).with_children(std::move(children));
}

A11yNode button(const std::string& id, std::optional<int> tab_index = {}) {
    A11yNode node(id, id, Role::Button);
    node.tab_index = tab_index;
    return node;
}

TEST(A11yNode, RolesParseExactlyAndOnlyInteractiveOnesHaveKeys) {
    EXPECT_EQ(parse_role("menuitem"), Role::MenuItem);
    EXPECT_EQ(parse_role("Button"), std::nullopt);
    std::vector<Role> interactive;
    // The two lists are compared as sequences, so ROLE_KEYS has to name the interactive roles once
    // each and in the order of their enum values. A role numbered 28 or higher would escape this
    // loop.
    for (int value = 0; value < 28; ++value) {
        if (is_interactive(Role(value))) {
            interactive.push_back(Role(value));
        }
    }
    std::vector<Role> with_keys;
    for (const RoleKeys& row : ROLE_KEYS) {
        with_keys.push_back(row.role);
    }
    EXPECT_EQ(interactive, with_keys);
}

TEST(A11yNode, SpeaksItsValueAndStatesInAFixedOrder) {
    EXPECT_EQ(A11yNode("a", "", Role::Image).describe(), "(unnamed), image");
    // States are stored in the order they first arrive and repeats are dropped, even across two
    // calls. Speech has its own order: checked comes before selected and invalid although it was
    // added last, and Busy is stored but not spoken.
    A11yNode node = A11yNode("a", "Gain", Role::Slider)
                        .with_value(0.5, 0, 1, "")
                        .with_states({Invalid, Busy, Selected, Invalid})
                        .with_states({Selected, Checked});
    EXPECT_EQ(node.states, (std::vector{Invalid, Busy, Selected, Checked}));
    EXPECT_EQ(node.describe(), "Gain, slider, 0.5, checked, selected, invalid");
    // A value text replaces the number 0.5 in speech, and the description goes after the states.
    node.value_text = "half";
    node.description = "left";
    EXPECT_EQ(node.describe(), "Gain, slider, half, checked, selected, invalid, left");
}

TEST(A11yNode, FindsTheFirstInPreOrder) {
    // The nested twin is reached before its namesake at the top level. Comparing addresses also
    // shows that find points into the tree and not at a copy.
    const A11yNode root = group({button("a").with_children({button("twin")}), button("twin")});
    EXPECT_EQ(root.find("twin"), &root.children[0].children[0]);
    EXPECT_EQ(root.find("none"), nullptr);
}

TEST(Focus, OrdersByTabIndexThenByPosition) {
    // Positive indexes come first in rising order, with ties such as "two" and "two-b" kept in
    // tree order. Nodes with no index and with 0 share the next group. An index of -1 leaves a
    // node out, while -2 puts it at the end; disabled and hidden nodes are skipped.
    const FocusManager focus(group({button("none"), button("two", 2), button("zero", 0), button("out", -1),
                                    button("one", 1).with_children({button("low", -2), button("two-b", 2)}),
                                    button("off").with_states({Disabled}), button("gone").with_states({Hidden})}));
    EXPECT_EQ(focus.focus_order(), (Texts{"one", "two", "two-b", "none", "zero", "low"}));
}

TEST(Focus, TabWrapsAndShowsTheRing) {
    FocusManager focus(group({button("a"), button("b"), button("c")}));
    EXPECT_FALSE(focus.focus_visible());
    // With nothing focused yet, a backward step lands on the last node. ISO_Left_Tab goes backward
    // by its name alone, without the flag that turns a plain Tab around.
    EXPECT_EQ(focus.handle_key("ISO_Left_Tab", false), (KeyOutcome{Moved, "c"}));
    EXPECT_EQ(focus.handle_key("Tab", false), (KeyOutcome{Moved, "a"}));
    EXPECT_EQ(focus.handle_key("Tab", true), (KeyOutcome{Moved, "c"}));
    // INT_MAX leaves a remainder of 1 when divided by 3, so the move from "c" is one step on, to
    // "a". Adding the offset to the index before reducing it would overflow an int.
    EXPECT_EQ(focus.move_focus(INT_MAX), "a");
    EXPECT_TRUE(focus.focus_visible());

    // Focusing by id hides the ring that the keys had shown. The two refused ids change neither
    // the ring nor the history.
    EXPECT_EQ(focus.focus("b"), "b");
    EXPECT_EQ(focus.focus("root"), std::nullopt);
    EXPECT_EQ(focus.focus("none"), std::nullopt);
    EXPECT_FALSE(focus.focus_visible());
    // The tree is emptied while "b" holds the focus, so both keys must cope with a focused id that
    // no longer has a node.
    focus.root.children.clear();
    EXPECT_EQ(focus.handle_key("Tab", false), std::nullopt);
    EXPECT_EQ(focus.handle_key("space", false), std::nullopt);
    EXPECT_EQ(focus.history(), (Texts{"c", "a", "c", "a", "b"}));
}

TEST(Focus, RoutesKeysByRole) {
    // An empty kind means the key is not handled. "é" and "F1" both take two bytes in UTF-8, yet
    // the entry accepts just the first, so byte length cannot tell typed text from a key name.
    const struct {
        Role role;
        std::string key;
        std::optional<KeyOutcome::Kind> kind;
    } cases[] = {
        {Role::Checkbox, "space", Activated},
        {Role::Checkbox, "Return", {}},
        {Role::Link, "KP_Enter", Activated},
        {Role::Radio, "space", Key},
        {Role::MenuItem, "Escape", Key},
        {Role::Entry, "é", Key},
        {Role::Entry, "F1", {}},
        {Role::Button, "a", {}},
        {Role::Label, "space", {}},
    };
    for (const auto& [role, key, kind] : cases) {
        FocusManager focus(A11yNode("n", "", role));
        int activations = 0;
        focus.on_activate = [&](const A11yNode&) { ++activations; };
        focus.set_focus("n", true);
        // An outcome carries the key only when it is handed on to the node; for an activation the
        // key stays empty.
        const auto expected = kind ? std::optional(KeyOutcome{*kind, "n", kind == Key ? key : ""}) : std::nullopt;
        EXPECT_EQ(focus.handle_key(key, false), expected) << role_name(role) << ' ' << key;
        EXPECT_EQ(activations, kind == Activated ? 1 : 0);
    }
}

// The state is added after "b" took the focus. Tab then goes to "a" and not to "c": a focused node
// that has dropped out of the order gives no position to continue from.
TEST(Focus, OnlyTabWorksOnANodeThatBecameUnavailable) {
    for (const A11yState state : {Disabled, Hidden}) {
        FocusManager focus(group({button("a"), button("b"), button("c")}));
        focus.focus("b");
        focus.root.children[1].states.push_back(state);
        EXPECT_EQ(focus.handle_key("space", false), std::nullopt);
        EXPECT_EQ(focus.focus("b"), std::nullopt);
        EXPECT_EQ(focus.handle_key("Tab", false), (KeyOutcome{Moved, "a"}));
    }
}

TEST(Focus, CallbacksMayChangeTheManager) {
    FocusManager focus(group({button("a"), button("b")}));
    Texts told;
    // While the callback runs, the manager does not call it again, so the nested move to "b" goes
    // unreported. The null assigned here does not last either: the next focus call reports "a" a
    // second time. Both calls return "a" although the focus ends on "b", which is why Return
    // activates "b".
    focus.on_focus = [&](const A11yNode& node) {
        focus.focus_last();
        focus.on_focus = nullptr;
        told.push_back(node.id);
    };
    focus.on_activate = [&](const A11yNode& node) {
        // The tree is replaced before the id is read, so the node passed in must not be a
        // reference into the old tree.
        focus.root = group({});
        told.push_back("activated " + node.id);
    };
    focus.set_focus("unknown", true);
    EXPECT_EQ(focus.focus("a"), "a");
    EXPECT_EQ(focus.focus_first(), "a");
    EXPECT_EQ(focus.handle_key("Return", false), (KeyOutcome{Activated, "b"}));
    EXPECT_EQ(told, (Texts{"a", "a", "activated b"}));
}

// The outer group is the first "root", so "broken" and the empty last group are reported as its
// duplicates. "labelled" gives no finding, since its label's target exists even though that target
// has a blank name; "orphan" is reported for the missing target alone. The em space in "blank"
// does not count as a name.
TEST(Audit, ListsFindingsInWalkOrder) {
    A11yNode broken = A11yNode("root", "", Role::Slider).with_value(2.5, 0, 1, "").with_states({Disabled, Hidden});
    broken.live = LiveRegion::Polite;
    broken.children = {A11yNode("nan", "", Role::Label).with_value(kNaN, 0, kInfinity, "")};
    A11yNode labelled("labelled", "", Role::Button);
    labelled.labelled_by = "blank";
    A11yNode orphan("orphan", "", Role::Button);
    orphan.labelled_by = "missing";
    A11yNode blank("blank", "\u2003", Role::Button);
    blank.live = LiveRegion::Assertive;
    const Texts expected{
        "duplicate id root",
        "root: interactive slider has no accessible name",
        "root: focusable but hidden",
        "root: value 2.5 outside 0..1",
        "root: live region with no text",
        "nan: value NaN outside 0..inf",
        "orphan: labelled_by missing not in tree",
        "blank: interactive button has no accessible name",
        "duplicate id root",
    };
    EXPECT_EQ(audit(group({broken, labelled, orphan, blank, group({})})), expected);
}

TEST(ToastNodes, AnnounceTheVisibleToasts) {
    using toasts::ToastTimeout;
    // Two toasts are visible at a time, so "Queued" gets no node. The 2.5 second timeout is spoken
    // as 3 seconds, and the toast that never times out says nothing about dismissal.
    toasts::ToastStack stack(2, 8, 2.5);
    stack.push("Saved");
    stack.push("Lost", {.kind = toasts::ToastKind::Error, .timeout = ToastTimeout::never(), .action_label = "Retry"});
    stack.push("Queued");
    const A11yNode root = notifications_a11y_node(stack, "t");
    Texts spoken;
    for (const A11yNode* node : root.walk()) {
        spoken.push_back(node->id + ": " + node->describe());
    }
    const Texts expected{
        "t: Notifications, group",      "t-1: Saved, status, info, dismisses in 3 seconds",
        "t-1-dismiss: Dismiss, button", "t-2: Lost, alert, error",
        "t-2-action: Retry, button",    "t-2-dismiss: Dismiss, button",
    };
    // Stops the test on a mismatch, because the lines below dereference what find returns.
    ASSERT_EQ(spoken, expected);
    EXPECT_EQ(root.find("t-1")->live, LiveRegion::Polite);
    EXPECT_EQ(root.find("t-2")->live, LiveRegion::Assertive);
    EXPECT_EQ(root.find("t-2-action")->actions, Texts{"activate"});
    EXPECT_EQ(root.find("t-2-dismiss")->actions, Texts{"dismiss"});
}

}  // namespace
}  // namespace kestro::accessibility
