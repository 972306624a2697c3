#include "kestro/gui/validation/panel.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::validation {
namespace {

constexpr std::string_view kPopupField = "city";
constexpr int kHeaderAndFooterHeight = 120;
constexpr int kRowHeight = 22;
constexpr int kMaxRows = 12;
constexpr std::size_t kLabelColumns = 10;
constexpr std::size_t kValueColumns = 18;
constexpr int kPopupWidth = 180;
constexpr int kPopupRowHeight = 20;

std::string padded(std::string text, std::size_t columns) {
    text.append(columns - std::min(count_chars(text), columns), ' ');
    return text;
}

std::string shown_value(const FormField& field) {
    const bool secret = field.name() == "password" || field.name() == "confirm";
    return secret ? std::string(count_chars(field.value()), '*') : field.value();
}

std::string row_text(const FormField& field) {
    std::string text = padded(field.label(), kLabelColumns) + ' ' + padded(shown_value(field), kValueColumns);
    if (field.shows_errors()) {
        text += "  ! " + field.errors().front();
    } else if (field.pending()) {
        text += "  checking...";
    }
    return text;
}

/// Returns the baseline after the last row.
int draw_rows(Painter& painter, const PanelPalette& palette, const Rect& card, int baseline,
              const std::vector<SharedField>& fields) {
    const int fitting = std::clamp(saturating_sub(card.height, kHeaderAndFooterHeight) / kRowHeight, 1, kMaxRows);
    const std::size_t rows = std::min(fields.size(), static_cast<std::size_t>(fitting));
    for (std::size_t row = 0; row < rows; ++row) {
        const FormField& field = *fields[row];
        draw_list_row(painter, palette, card, baseline, row_text(field),
                      field.shows_errors() ? palette.error : palette.text, field.name() == kPopupField);
        baseline += kRowHeight;
    }
    return baseline;
}

void draw_popup(Painter& painter, const PanelPalette& palette, int x, int y,
                const std::vector<RankedSuggestion>& results) {
    const Rect box{x, y, kPopupWidth, kPopupRowHeight * saturate_cast<int>(results.size()) + 6};
    fill_box(painter, box, palette.surface);
    stroke_box(painter, box, palette.border);
    if (!results.empty()) {
        fill_box(painter, {x + 2, y + 3, kPopupWidth - 4, kPopupRowHeight - 2}, palette.selection);
    }
    int baseline = y + 16;
    for (const RankedSuggestion& result : results) {
        draw_text_clipped(painter, x + 8, baseline, result.suggestion.label, palette.text, kPopupWidth - 16);
        baseline += kPopupRowHeight;
    }
}

void draw_footer(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view button_label,
                 const ValidatedForm& form) {
    const int baseline = card.bottom() - 16;
    const bool ready = form.can_submit();
    draw_tag(painter, card.x + 10, baseline, button_label, ready ? palette.accent : palette.border, palette.surface);
    draw_text_clipped(painter, card.x + estimated_text_width(button_label) + 38, baseline,
                      fmt::format("can_submit={} errors={}", ready, form.error_count()), palette.text_muted,
                      inner_width(card) - 160);
}

}  // namespace

void draw_validated_form(Painter& painter, const PanelPalette& palette, const Rect& rect, std::string_view title,
                         std::string_view subtitle, std::string_view button_label, const ValidatedForm& form) {
    const int top = draw_card(painter, palette, rect, title, subtitle);
    if (form.fields().empty()) {
        draw_list_row(painter, palette, rect, top, "(no fields - host supplies the form)", palette.text_muted);
    }
    const int below_rows = draw_rows(painter, palette, rect, top, form.fields());
    if (const SharedField field = form.field(kPopupField)) {
        if (const std::optional<Autocomplete>& popup = field->autocomplete) {
            draw_popup(painter, palette, rect.x + 100, below_rows, popup->results());
        }
    }
    draw_footer(painter, palette, rect, button_label, form);
}

}  // namespace kestro::validation
