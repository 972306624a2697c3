// A key pressed together with modifiers, and its text form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"

namespace kestro::shortcuts {

/// In the order in which a chord lists them.
enum class Modifier : std::uint8_t { Ctrl, Alt, Shift, Super };

/// The modifier keys held during a key press.
struct HeldKeys {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool super = false;
};

/// Always canonical, so chords that mean the same compare equal.
class Chord {
public:
    /// The modifiers may come in any order and repeat; the key is read by `parse_chord_key`.
    [[nodiscard]] static Result<Chord> create(std::vector<Modifier> mods, std::string_view key);

    const std::vector<Modifier>& mods() const { return mods_; }
    const std::string& key() const { return key_; }
    bool has_modifier(Modifier modifier) const;
    /// Whether the chord would type a printable character.
    bool is_plain_text() const;

    /// For display: "Ctrl+Shift+Z", "Ctrl++".
    std::string text() const;
    /// Like `text`, but `parse_chord` can always read it back: "Ctrl+plus".
    std::string stored_text() const;

    bool operator==(const Chord&) const = default;

private:
    Chord(std::vector<Modifier> mods, std::string key) : mods_(std::move(mods)), key_(std::move(key)) {}

    std::vector<Modifier> mods_;
    std::string key_;
};

/// The canonical name of a key: one character (ASCII letters in upper case), F1 to F24, or a name like "Page_Up".
[[nodiscard]] Result<std::string> parse_chord_key(std::string_view text);
/// Modifiers and one key joined with "+", in any order and case.
[[nodiscard]] Result<Chord> parse_chord(std::string_view text);
[[nodiscard]] Result<std::string> normalize_chord(std::string_view text);

/// From an X key-symbol name. Nothing for a modifier or lock key, or a key that chords have no name for.
std::optional<Chord> chord_from_event(std::string_view keysym, HeldKeys held);
/// Whether the operating system or window manager keeps the chord for itself.
bool is_reserved_chord(const Chord& chord);

/// The character that a key name of exactly one printable character stands for.
std::optional<char32_t> printable_key(std::string_view name);

}  // namespace kestro::shortcuts
