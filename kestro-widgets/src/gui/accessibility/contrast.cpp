/*
 * Measures how well a theme's colours stand out from one another and whether they reach a required
 * ratio. A theme or panel palette is first flattened into slots, short keys paired with "#rrggbb"
 * strings, so both kinds of source share one path. From there a colour is parsed into channels,
 * weighted into a luminance and divided by that of its partner. Two results are built on this:
 * checks over a fixed table of pairs, and a report on the colour of the focus ring. In both, a
 * null theme stands for the default panel palette.
 */
#include "kestro/gui/accessibility/contrast.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/page_kit/panel_palette.hpp"

namespace kestro::accessibility {
namespace {

// The WCAG AA minimum for normal text. Comparisons use >=, so a ratio of exactly 4.5 passes.
constexpr double kTextRatio = 4.5;
constexpr double kNonTextRatio = 3.0;

/// From a theme or a panel palette, which name their colours alike.
ThemeSlots slots_of(const auto& colors) {
    return {{
        {"bg", rgb_to_hex(colors.background)},
        {"fg", rgb_to_hex(colors.text)},
        {"surface", rgb_to_hex(colors.surface)},
        {"accent", rgb_to_hex(colors.accent)},
        {"selection", rgb_to_hex(colors.selection)},
        {"border", rgb_to_hex(colors.border)},
        {"muted", rgb_to_hex(colors.text_muted)},
        {"success", rgb_to_hex(colors.success)},
        {"warning", rgb_to_hex(colors.warning)},
        {"error", rgb_to_hex(colors.error)},
    }};
}

// Returns a copy in either case, so the caller's slots don't depend on the theme staying alive.
ThemeSlots slots_or_legacy(const Theme* theme) {
    return theme != nullptr ? ThemeSlots::from_theme(*theme) : LEGACY_SLOTS;
}

// The key must be present, as a missing one is a caller's mistake and not a colour problem. The
// reference points into slots and must not outlive them.
const std::string& slot_color(const ThemeSlots& slots, std::string_view key) {
    const std::string* color = slots.find(key);
    require(color != nullptr, "the slot key must exist");
    return *color;
}

// Undoes the sRGB transfer curve, because luminance has to be summed from linear light. The
// darkest channels follow a straight line and the rest a power curve, with 0 mapping to 0 and 1 to
// 1.
double linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. Green counts most and blue least.
double relative_luminance(const Channels& color) {
    return 0.2126 * linear(color[0]) + 0.7152 * linear(color[1]) + 0.0722 * linear(color[2]);
}

// The ring can be drawn over the page or over a card, so it has to reach the non-text minimum on
// both. The width keeps its default here.
FocusRingReport measure_ring(const ThemeSlots& slots, std::string_view key, std::string source) {
    FocusRingReport ring{.color = slot_color(slots, key), .source = std::move(source)};
    ring.ratio_bg = contrast_or_fallback(slots, ring.color, "bg");
    ring.ratio_surface = contrast_or_fallback(slots, ring.color, "surface");
    ring.ok = ring.ratio_bg >= kNonTextRatio && ring.ratio_surface >= kNonTextRatio;
    return ring;
}

}  // namespace

const ThemeSlots LEGACY_SLOTS = slots_of(PanelPalette{});

// Page and card are both black, so a ring scores the same on either. Yellow has a luminance of
// 0.9278, which gives 0.9778 / 0.05, about 19.6, so the accent passes without the fallback to fg.
const ThemeSlots HIGH_CONTRAST_SLOTS{{
    {"bg", "#000000"},
    {"fg", "#ffffff"},
    {"surface", "#000000"},
    {"accent", "#ffff00"},
    {"selection", "#0000cc"},
    {"border", "#ffffff"},
    {"muted", "#e8e8e8"},
    {"success", "#00ff88"},
    {"warning", "#ffd700"},
    {"error", "#ff8080"},
}};

// Foreground slot, background slot, minimum ratio and label. The keys must match those in
// slots_of, since a pair with an unknown key is skipped and not reported.
const std::array<ContrastPair, 11> CONTRAST_PAIRS{{
    {"fg", "bg", kTextRatio, "body text"},
    {"fg", "surface", kTextRatio, "card text"},
    {"muted", "bg", kTextRatio, "secondary text"},
    {"muted", "surface", kTextRatio, "secondary card text"},
    {"fg", "selection", kTextRatio, "selected row text"},
    {"accent", "bg", kNonTextRatio, "focus ring / accent (non-text)"},
    {"accent", "surface", kNonTextRatio, "focus ring on card (non-text)"},
    {"success", "bg", kTextRatio, "success text"},
    {"warning", "bg", kTextRatio, "warning text"},
    {"error", "bg", kTextRatio, "error text"},
    {"border", "bg", kNonTextRatio, "border (non-text, reported)"},
}};

// Surrounding blanks and leading # signs are optional, but exactly six hex digits must remain, so
// the short form "#fff" fails. The error quotes the text as it was given.
Result<Channels> parse_hex_rgb(std::string_view text) {
    std::string_view digits = trim(text);
    while (digits.starts_with('#')) {
        digits.remove_prefix(1);
    }
    if (digits.size() != 6 || std::ranges::any_of(digits, [](char c) { return hex_digit_value(c) < 0; })) {
        return failure(fmt::format("want #rrggbb, got {}", text));
    }
    // Joins two digits into a byte and scales it to 0 to 1: "80" gives 8 * 16 + 0 = 128, about
    // 0.502. The size check above keeps at + 1 within the string.
    const auto channel = [&](std::size_t at) {
        return (hex_digit_value(digits[at]) * 16 + hex_digit_value(digits[at + 1])) / 255.0;
    };
    return Channels{channel(0), channel(2), channel(4)};
}

// Takes channels in the range 0 to 1; 0.2 becomes 51, which is written as 33.
std::string rgb_to_hex(double r, double g, double b) {
    return rgb_to_hex(Rgb{round_to<int>(r * 255.0), round_to<int>(g * 255.0), round_to<int>(b * 255.0)});
}

std::string rgb_to_hex(Rgb color) {
    // Padding with zeros keeps all six digits, which parse_hex_rgb insists on; without it 0xff
    // would come out as "#ff".
    return fmt::format("#{:06x}", color.to_u32());
}

double contrast_ratio_rgb(const Channels& a, const Channels& b) {
    const double first = relative_luminance(a);
    const double second = relative_luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter. The 0.05 keeps
    // the divisor above zero for black: white on black gives 1.05 / 0.05 = 21, and equal colours
    // give 1.
    return (max_skip_nan(first, second) + 0.05) / (min_skip_nan(first, second) + 0.05);
}

Result<double> contrast_ratio(std::string_view a, std::string_view b) {
    const auto first = parse_hex_rgb(a);
    const auto second = parse_hex_rgb(b);
    if (!first || !second) {
        // If both colours are unreadable, only the error of the first is passed on.
        return failure(first ? second.error() : first.error());
    }
    return contrast_ratio_rgb(*first, *second);
}

ThemeSlots ThemeSlots::from_theme(const Theme& theme) {
    return slots_of(theme);
}

// The pointer leads into entries and is valid only as long as these slots are; an unknown key
// gives null.
const std::string* ThemeSlots::find(std::string_view key) const {
    for (const auto& [slot_key, color] : entries) {
        if (slot_key == key) {
            return &color;
        }
    }
    return nullptr;
}

// Leaves out a pair when a slot is missing or its colour can't be parsed, so the result may be
// shorter than the table and must not be matched to it by index.
std::vector<ContrastCheck> check_theme_contrast(const ThemeSlots& slots) {
    std::vector<ContrastCheck> checks;
    for (const ContrastPair& pair : CONTRAST_PAIRS) {
        const std::string* fg = slots.find(pair.fg);
        const std::string* bg = slots.find(pair.bg);
        if (fg == nullptr || bg == nullptr) {
            continue;
        }
        if (const auto ratio = contrast_ratio(*fg, *bg)) {
            checks.push_back({pair, *ratio, *ratio >= pair.min_ratio});
        }
    }
    return checks;
}

std::vector<ContrastCheck> theme_contrast_checks(const Theme* theme) {
    return check_theme_contrast(slots_or_legacy(theme));
}

std::vector<std::pair<std::string, std::vector<ContrastCheck>>> builtin_theme_contrast() {
    std::vector<std::pair<std::string, std::vector<ContrastCheck>>> all{{"legacy", theme_contrast_checks(nullptr)}};
    for (const Theme& theme : THEMES) {
        all.emplace_back(theme.key, theme_contrast_checks(&theme));
    }
    return all;
}

// An unreadable colour counts as 1.0, the lowest possible ratio, so measure_ring rejects it
// instead of having to handle an error.
double contrast_or_fallback(const ThemeSlots& slots, std::string_view color, std::string_view key) {
    return contrast_ratio(color, slot_color(slots, key)).value_or(1.0);
}

// High contrast overrides the theme altogether. When the accent is too faint on either background
// the text colour is measured instead, and that report is returned even if it fails too, so
// callers must look at ok.
FocusRingReport theme_contrast_report(const Theme* theme, bool high_contrast) {
    const ThemeSlots slots = high_contrast ? HIGH_CONTRAST_SLOTS : slots_or_legacy(theme);
    FocusRingReport ring = measure_ring(slots, "accent", "accent");
    if (!ring.ok) {
        ring = measure_ring(slots, "fg", "fg-fallback");
    }
    if (high_contrast) {
        ring.width = 3.0;
    }
    return ring;
}

}  // namespace kestro::accessibility
