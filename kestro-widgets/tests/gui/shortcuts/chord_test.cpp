/*
 * Builds chords from typed text, from modifier lists and from key events, and checks that each
 * route ends in the same canonical spelling. Good and bad input stand in one parsing table. Parsed
 * chords then go to the checks for reserved combinations and for plain text.
 */
#include "kestro/gui/shortcuts/chord.hpp"

#include <gtest/gtest.h>

namespace kestro::shortcuts {
namespace {

TEST(Chord, ParsesToOneCanonicalFormOrSaysWhyNot) {
    const std::pair<const char*, const char*> cases[] = {
        {" shift + ctrl + z ", "Ctrl+Shift+Z"},
        {"f05+mod4+Meta+CONTROL", "Ctrl+Alt+Super+F5"},
        {"f", "F"},
        {"Ctrl+ä", "Ctrl+ä"},
        {"ctl+plus", "Ctrl++"},
        {"PgDn", "Page_Down"},
        {" ", "empty chord"},
        {"Ctrl+Ctrl+ ", "empty part in chord Ctrl+Ctrl+ "},
        {"Ctrl++", "empty part in chord Ctrl++"},
        {"Ctrl+Control+X", "duplicate modifier in Ctrl+Control+X"},
        {"Ctrl+Shift", "chord Ctrl+Shift is modifiers only"},
        {"A+B", "chord A+B has more than one key"},
        {"Ctrl+ Foo", "unknown key Foo in chord"},
        {"f0", "unknown key f0 in chord"},
        {"F25", "unknown key F25 in chord"},
        {"F4294967297", "unknown key F4294967297 in chord"},
    };
    for (const auto& [text, expected] : cases) {
        const Result<std::string> result = normalize_chord(text);
        // Result and error share one column: a case expects either the canonical text or the whole
        // error message.
        EXPECT_EQ(result ? *result : result.error(), expected);
    }
    // A modifier list may repeat itself, unlike text, where Ctrl+Control+X is refused: Shift,
    // Ctrl, Shift becomes Ctrl+Shift.
    EXPECT_EQ(Chord::create({Modifier::Shift, Modifier::Ctrl, Modifier::Shift}, "a").value().text(), "Ctrl+Shift+A");
    EXPECT_EQ(Chord::create({}, " ").error(), "chord has no key");
}

TEST(Chord, ComesFromKeyEvents) {
    const struct {
        const char* keysym;
        HeldKeys held;
        const char* chord;
    } cases[] = {
        {"a", {}, "A"},
        {"A", {}, "Shift+A"},
        {"Ä", {.alt = true}, "Alt+Shift+Ä"},
        {"space", {.ctrl = true, .super = true}, "Ctrl+Super+Space"},
        {"KP_Enter", {.shift = true}, "Shift+Return"},
        {"KP_1", {}, "1"},
        {"KP_Add", {}, ""},
        {"KP_", {}, ""},
        {"Control_L", {.ctrl = true}, ""},
        {"Caps_Lock", {}, ""},
    };
    for (const auto& [keysym, held, expected] : cases) {
        // The case of the keysym counts as well as the held keys: A with nothing held still gives
        // Shift+A. An empty expectation means that no chord came out, as for a lone Control_L.
        const std::optional<Chord> chord = chord_from_event(keysym, held);
        EXPECT_EQ(chord ? chord->text() : "", expected) << keysym;
    }
}

TEST(Chord, KnowsReservedChordsAndPlainText) {
    EXPECT_TRUE(is_reserved_chord(parse_chord("del+alt+ctl").value()));
    EXPECT_FALSE(is_reserved_chord(parse_chord("Alt+Shift+Tab").value()));
    EXPECT_TRUE(parse_chord("plus").value().is_plain_text());
    // DEL is one character long, as a letter is, but a control character, so length alone must not
    // decide.
    for (const char* text : {"Shift+A", "Space", "F1", "\x7f"}) {
        EXPECT_FALSE(parse_chord(text).value().is_plain_text()) << text;
    }
    EXPECT_TRUE(parse_chord("Win+L").value().has_modifier(Modifier::Super));
    EXPECT_FALSE(parse_chord("Win+L").value().has_modifier(Modifier::Alt));
}

}  // namespace
}  // namespace kestro::shortcuts
