/*
 * Checks that a key code comes from an exact, case-sensitive key name or from one printable
 * character, and that control characters and unknown names give no code.
 */
#include "kestro/gui/input/key_code.hpp"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(KeyCode, ComesFromAnExactNameOrOnePrintableCharacter) {
    EXPECT_EQ(key_code_from_name("space"), NamedKey::Space);
    EXPECT_EQ(key_code_from_name("KP_Enter"), NamedKey::Enter);
    EXPECT_EQ(key_code_from_name(" "), U' ');
    EXPECT_EQ(key_code_from_name("é"), U'é');
    for (const char* name : {"", "escape", "F1", "\t", "\x7F", "\u009F"}) {
        EXPECT_EQ(key_code_from_name(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace kestro
