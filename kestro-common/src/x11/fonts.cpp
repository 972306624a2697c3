#include "kestro/x11/fonts.hpp"

#include <array>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/style/style.hpp"

#include "x11/connection.hpp"

namespace kestro {
namespace {

/// For each font. Changing texts, such as a clock's, would otherwise fill the cache for ever.
constexpr std::size_t kMaxCachedWidths = 4096;

constexpr FontMetrics kAssumedMetrics{.ascent = 11, .descent = 3};

constexpr std::array kMediumFallbackSizes{20, 18, 13};
constexpr std::array kBoldFallbackSizes{18, 20, 15, 14, 13};

Result<XId> open_font(X11Connection& connection, std::string_view name) {
    const auto font = connection.new_id();
    if (!font) {
        return font;
    }
    const auto length = saturate_cast<std::uint16_t>(name.size());
    if (const auto opened = connection.check(xcb_open_font_checked(connection.get(), *font, length, name.data()));
        !opened) {
        return failure(fmt::format("cannot open font '{}': {}", name, opened.error()));
    }
    return font;
}

auto query_font(X11Connection& connection, XId font) {
    return connection.reply(xcb_query_font_reply, xcb_query_font(connection.get(), font));
}

std::vector<std::string> fixed_font_names(int pixel_size, bool bold) {
    const std::string_view weight = bold ? "bold" : "medium";
    std::vector names{fmt::format("-misc-fixed-{}-r-normal--{}-*-75-75-c-*-iso8859-1", weight, pixel_size)};
    for (const int size : bold ? std::span<const int>(kBoldFallbackSizes) : kMediumFallbackSizes) {
        names.push_back(fmt::format("-misc-fixed-{}-r-normal--{}-120-100-100-c-60-iso8859-1", weight, size));
    }
    names.emplace_back("fixed");
    return names;
}

std::optional<int> measure_text(X11Connection& connection, XId font, std::string_view text) {
    if (text.size() * sizeof(xcb_char2b_t) > connection.max_payload()) {
        return std::nullopt;
    }
    std::vector<xcb_char2b_t> chars;
    chars.reserve(text.size());
    for (const char byte : text) {
        chars.push_back({0, static_cast<std::uint8_t>(byte)});
    }
    const auto count = static_cast<std::uint32_t>(chars.size());
    const auto extents = connection.reply(xcb_query_text_extents_reply,
                                          xcb_query_text_extents(connection.get(), font, count, chars.data()));
    return extents ? std::optional((*extents)->overall_width) : std::nullopt;
}

}  // namespace

Result<XId> open_first_font(X11Backend& backend, const std::vector<std::string>& names) {
    std::string last_error = "no font";
    for (const std::string& name : names) {
        const Result<XId> font = open_font(backend.connection(), name);
        if (font) {
            return *font;
        }
        last_error = font.error();
    }
    return failure(last_error);
}

Result<XId> open_default_font(X11Backend& backend) {
    return open_first_font(backend, {std::string(kDefaultFontName), "fixed"});
}

std::optional<LoadedFont> load_first_font(X11Backend& backend, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const auto font = open_font(backend.connection(), name);
        if (const auto metrics = font ? backend.font_metrics(*font) : std::nullopt) {
            return LoadedFont{*font, *metrics};
        }
    }
    return std::nullopt;
}

std::pair<std::int16_t, std::int16_t> font_ascent_descent(X11Backend& backend, XId font) {
    const FontMetrics metrics = backend.font_metrics(font).value_or(kAssumedMetrics);
    return {wire_coord(metrics.ascent), wire_coord(metrics.descent)};
}

std::vector<std::string> list_fonts(X11Backend& backend, std::string_view pattern, std::uint16_t max_count) {
    X11Connection& connection = backend.connection();
    const auto length = saturate_cast<std::uint16_t>(pattern.size());
    const auto listed =
        connection.reply(xcb_list_fonts_reply, xcb_list_fonts(connection.get(), max_count, length, pattern.data()));
    std::vector<std::string> names;
    if (listed) {
        for (auto name = xcb_list_fonts_names_iterator(listed->get()); name.rem > 0; xcb_str_next(&name)) {
            names.push_back(decode_utf8_lossy({xcb_str_name(name.data), name.data->name_len}));
        }
    }
    return names;
}

bool probe_font(X11Backend& backend, std::string_view name) {
    X11Connection& connection = backend.connection();
    const auto font = open_font(connection, name);
    if (!font) {
        return false;
    }
    const auto info = query_font(connection, *font);
    xcb_close_font(connection.get(), *font);
    return info && (*info)->min_byte1 == 0 && (*info)->max_byte1 == 0;
}

std::optional<FontMetrics> X11Backend::font_metrics(XId font) {
    if (const auto known = font_metrics_.find(font); known != font_metrics_.end()) {
        return known->second;
    }
    const auto info = query_font(*connection_, font);
    if (!info) {
        return std::nullopt;
    }
    return font_metrics_[font] = {(*info)->font_ascent, (*info)->font_descent, (*info)->max_bounds.character_width};
}

std::optional<LoadedFont> X11Backend::fixed_font(int pixel_size, bool bold) {
    const std::tuple key{pixel_size, bold};
    if (const auto known = fixed_fonts_.find(key); known != fixed_fonts_.end()) {
        return known->second;
    }
    const auto font = load_first_font(*this, fixed_font_names(pixel_size, bold));
    if (font) {
        fixed_fonts_.emplace(key, *font);
    }
    return font;
}

int X11Backend::text_width(XId font, std::string_view text) {
    auto& widths = text_widths_[font];
    if (const auto known = widths.find(text); known != widths.end()) {
        return known->second;
    }
    if (widths.size() >= kMaxCachedWidths) {
        widths.clear();
    }
    const int estimate = saturate_cast<int>(text.size() * kEstimatedCharWidth);
    const int width = measure_text(*connection_, font, text).value_or(estimate);
    widths.emplace(text, width);
    return width;
}

}  // namespace kestro
