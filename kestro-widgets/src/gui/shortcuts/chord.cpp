#include "kestro/gui/shortcuts/chord.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::shortcuts {
namespace {

template <typename T>
struct Alias {
    std::string_view name;  ///< in lower case
    T meaning;
};

constexpr std::array<std::string_view, 4> kModifierNames{"Ctrl", "Alt", "Shift", "Super"};

constexpr auto kModifierAliases = std::to_array<Alias<Modifier>>({
    {"ctl", Modifier::Ctrl},
    {"ctrl", Modifier::Ctrl},
    {"control", Modifier::Ctrl},
    {"alt", Modifier::Alt},
    {"opt", Modifier::Alt},
    {"meta", Modifier::Alt},
    {"option", Modifier::Alt},
    {"shift", Modifier::Shift},
    {"cmd", Modifier::Super},
    {"win", Modifier::Super},
    {"mod4", Modifier::Super},
    {"super", Modifier::Super},
    {"command", Modifier::Super},
    {"windows", Modifier::Super},
});

// clang-format off
constexpr auto kKeyAliases = std::to_array<Alias<std::string_view>>({
    {"up", "Up"}, {"down", "Down"}, {"left", "Left"}, {"right", "Right"}, {"home", "Home"}, {"end", "End"},
    {"pgup", "Page_Up"}, {"prior", "Page_Up"}, {"pageup", "Page_Up"}, {"page_up", "Page_Up"},
    {"pgdn", "Page_Down"}, {"next", "Page_Down"}, {"pgdown", "Page_Down"},
    {"pagedown", "Page_Down"}, {"page_down", "Page_Down"},
    {"enter", "Return"}, {"return", "Return"}, {"kp_enter", "Return"},
    {"del", "Delete"}, {"delete", "Delete"},
    {"esc", "Escape"}, {"escape", "Escape"},
    {"bksp", "BackSpace"}, {"backspace", "BackSpace"},
    {"ins", "Insert"}, {"insert", "Insert"},
    {"tab", "Tab"}, {"space", "Space"},

    {"at", "@"}, {"bar", "|"}, {"plus", "+"}, {"less", "<"}, {"greater", ">"}, {"minus", "-"}, {"equal", "="},
    {"comma", ","}, {"period", "."}, {"slash", "/"}, {"backslash", "\\"}, {"grave", "`"}, {"colon", ":"},
    {"semicolon", ";"}, {"exclam", "!"}, {"question", "?"}, {"dollar", "$"}, {"percent", "%"}, {"ampersand", "&"},
    {"asterisk", "*"}, {"quotedbl", "\""}, {"apostrophe", "'"}, {"numbersign", "#"}, {"underscore", "_"},
    {"asciitilde", "~"}, {"asciicircum", "^"}, {"parenleft", "("}, {"parenright", ")"},
    {"braceleft", "{"}, {"braceright", "}"}, {"bracketleft", "["}, {"bracketright", "]"},
});
// clang-format on

constexpr std::array<std::string_view, 6> kReservedChords{
    "Alt+F4", "Alt+Tab", "Super+L", "Super+Tab", "Ctrl+Alt+Delete", "Ctrl+Alt+BackSpace",
};

constexpr unsigned kFunctionKeys = 24;

template <typename T, std::size_t N>
std::optional<T> look_up(const std::array<Alias<T>, N>& aliases, std::string_view name) {
    const auto found = std::ranges::find(aliases, std::string_view(ascii_lower(name)), &Alias<T>::name);
    return found == aliases.end() ? std::nullopt : std::optional(found->meaning);
}

}  // namespace

Result<Chord> Chord::create(std::vector<Modifier> mods, std::string_view key) {
    Result<std::string> name = parse_chord_key(key);
    if (!name) {
        return failure(name.error());
    }
    std::ranges::sort(mods);
    mods.erase(std::ranges::unique(mods).begin(), mods.end());
    return Chord(std::move(mods), std::move(*name));
}

bool Chord::has_modifier(Modifier modifier) const {
    return std::ranges::find(mods_, modifier) != mods_.end();
}

bool Chord::is_plain_text() const {
    return mods_.empty() && printable_key(key_);
}

std::string Chord::text() const {
    std::string prefix;
    for (const Modifier modifier : mods_) {
        prefix += kModifierNames[std::to_underlying(modifier)];
        prefix += '+';
    }
    return prefix + key_;
}

std::string Chord::stored_text() const {
    return key_ == "+" ? Chord(mods_, "plus").text() : text();
}

Result<std::string> parse_chord_key(std::string_view text) {
    const std::string_view name = trim(text);
    if (name.empty()) {
        return failure("chord has no key");
    }
    if (count_chars(name) == 1) {
        return ascii_upper(name);
    }
    if (const auto key = look_up(kKeyAliases, name)) {
        return std::string(*key);
    }
    if (ascii_lower(name.front()) == 'f' && is_all_digits(name.substr(1))) {
        const unsigned number = parse_int<unsigned>(name.substr(1)).value_or(0);
        if (number >= 1 && number <= kFunctionKeys) {
            return fmt::format("F{}", number);
        }
    }
    return failure(fmt::format("unknown key {} in chord", text));
}

Result<Chord> parse_chord(std::string_view text) {
    if (trim(text).empty()) {
        return failure("empty chord");
    }
    std::vector<std::string_view> parts = split(text, '+');
    std::ranges::transform(parts, parts.begin(), trim);
    if (std::ranges::any_of(parts, &std::string_view::empty)) {
        return failure(fmt::format("empty part in chord {}", text));
    }
    std::vector<Modifier> mods;
    std::vector<std::string_view> keys;
    for (const std::string_view part : parts) {
        const std::optional<Modifier> modifier = look_up(kModifierAliases, part);
        if (!modifier) {
            keys.push_back(part);
        } else if (std::ranges::find(mods, *modifier) == mods.end()) {
            mods.push_back(*modifier);
        } else {
            return failure(fmt::format("duplicate modifier in {}", text));
        }
    }
    if (keys.empty()) {
        return failure(fmt::format("chord {} is modifiers only", text));
    }
    if (keys.size() > 1) {
        return failure(fmt::format("chord {} has more than one key", text));
    }
    return Chord::create(std::move(mods), keys.front());
}

Result<std::string> normalize_chord(std::string_view text) {
    const Result<Chord> chord = parse_chord(text);
    if (!chord) {
        return failure(chord.error());
    }
    return chord->text();
}

// Modifier and lock keys ("Shift_L", "Caps_Lock") need no list of their own: they are no chord keys.
std::optional<Chord> chord_from_event(std::string_view keysym, HeldKeys held) {
    constexpr std::string_view kKeypad = "KP_";
    std::string_view name = trim(keysym);
    if (name.starts_with(kKeypad)) {
        name.remove_prefix(kKeypad.size());
    }
    const bool capital = is_uppercase(printable_key(name).value_or(0));
    std::vector<Modifier> mods;
    for (const auto& [down, modifier] : {
             std::pair{held.ctrl, Modifier::Ctrl},
             std::pair{held.alt, Modifier::Alt},
             std::pair{held.shift || capital, Modifier::Shift},
             std::pair{held.super, Modifier::Super},
         }) {
        if (down) {
            mods.push_back(modifier);
        }
    }
    Result<Chord> chord = Chord::create(std::move(mods), name);
    return chord ? std::optional(std::move(*chord)) : std::nullopt;
}

bool is_reserved_chord(const Chord& chord) {
    return std::ranges::find(kReservedChords, std::string_view(chord.text())) != kReservedChords.end();
}

std::optional<char32_t> printable_key(std::string_view name) {
    const std::u32string chars = string_to_chars(name);
    return chars.size() == 1 && !is_control(chars.front()) ? std::optional(chars.front()) : std::nullopt;
}

}  // namespace kestro::shortcuts
