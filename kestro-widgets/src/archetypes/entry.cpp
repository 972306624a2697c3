/*
 * Edits and paints one line of text. Cursor and length limit count characters, not bytes, and are
 * turned into byte offsets just for the insertion. Both set_text and typing pass through
 * filtered_text, so the digit and case rules hold for either way in. The stored cursor may lie
 * beyond a text that has become shorter, so readers go through cursor(), which limits it.
 */
#include "kestro/archetypes/entry.hpp"

#include "kestro/base/ascii.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/paint/draw_text.hpp"

#include "archetypes/frame.hpp"

namespace kestro {
namespace {

constexpr int kTextMargin = 4;
constexpr int kUpperCase = 1;
constexpr int kLowerCase = 2;

void paint_field(Painter& painter, const Style& style, const Rect& box, bool focused) {
    if (const Palette* palette = current_palette()) {
        draw_field_face(painter, *palette, box.x, box.y, box.width, box.height, backdrop_or_background(*palette),
                        focused);
    } else {
        draw_panel(painter, style, box);
    }
}

void paint_placeholder(Painter& painter, const Style& style, const Rect& box, std::string_view placeholder) {
    const Theme* theme = current_theme();
    const Rgb color = theme ? theme->text_muted : Rgb{153, 153, 153};
    const Style muted{.font_metrics = style.font_metrics, .text = color.to_u32()};
    draw_text_left(painter, muted, box.x + kTextMargin, box.y, box.bottom(), placeholder);
}

void paint_caret(Painter& painter, const Style& style, const Rect& box, int x) {
    painter.set_color(style.text);
    painter.set_line_width(1);
    painter.draw_line(x, box.y + 3, x, box.bottom() - 3);
}

}  // namespace

void EntryWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    const Rect box = bounds();
    paint_field(painter, style, box, is_focused());

    const bool masked = settings_.password && !settings_.show_password;
    // One star for each character, so that the cursor position is valid in the masked text too.
    const std::string shown = masked ? std::string(count_chars(text()), '*') : text();
    const double spare_width = std::max(box.width - style.text_width(shown) - 2 * kTextMargin, 0);
    // Alignment 0 is left, 1 the middle and 2 the right. A box 108 wide with 60 pixels of text has
    // 40 to spare, so alignment 1 moves the text 20 to the right. Text that is too wide starts at
    // the margin.
    const int start = saturating_add(box.x + kTextMargin, saturate_cast<int>(settings_.alignment * spare_width * 0.5));
    if (shown.empty()) {
        paint_placeholder(painter, style, box, settings_.placeholder_text);
    } else {
        draw_text_left(painter, style, start, box.y, box.bottom(), shown);
    }
    if (is_focused() && settings_.cursor_visible) {
        paint_caret(painter, style, box, saturating_add(start, style.text_width(take_chars(shown, cursor()))));
    }
}

bool EntryWidget::mouse_press(int x, int y, int button) {
    if (!base_mut().press(x, y, button)) {
        return false;
    }
    const std::size_t length = count_chars(text());
    // The column is estimated from a fixed character width, not measured with the font. The limit
    // below puts a click past the text at its end.
    const auto column = saturate_cast<std::size_t>((x - base().x - kTextMargin) / kEstimatedCharWidth);
    cursor_ = settings_.auto_select ? length : std::min(column, length);
    // An anchor at 0 with the cursor at the end spans the whole text.
    selection_anchor_ = settings_.auto_select ? std::optional<std::size_t>(0) : std::nullopt;
    return true;
}

bool EntryWidget::mouse_release(int x, int y, int button) {
    // The release is passed on first, wherever the pointer is; the position decides just the
    // result.
    return base_mut().release(button) && contains(x, y);
}

bool EntryWidget::key_press(NavKey key, std::optional<char> ch) {
    if (!is_focused() || !is_enabled() || !settings_.editable) {
        return false;
    }
    const std::size_t length = count_chars(text());
    // Brings a stale cursor back into the text before the keys below use it as a position.
    cursor_ = cursor();
    switch (key.kind) {
        case NavKey::Left: cursor_ = saturating_sub(cursor_, 1); break;
        case NavKey::Right: cursor_ = std::min(cursor_ + 1, length); break;
        case NavKey::Home: cursor_ = 0; break;
        case NavKey::End: cursor_ = length; break;
        case NavKey::Delete: erase_char(base_mut().text, cursor_); break;
        case NavKey::Backspace:
            if (cursor_ > 0) {
                // Stepping back first erases the character before the cursor: "abc" with the
                // cursor at 2 becomes "ac" with the cursor at 1.
                erase_char(base_mut().text, --cursor_);
            }
            break;
        default: return ch && type(*ch);
    }
    return true;
}

void EntryWidget::set_text(std::string_view text) {
    const std::string filtered = filtered_text(text);
    const auto limit = static_cast<std::size_t>(settings_.max_length);
    // Filtering comes before cutting, so dropped characters don't use up the limit: digits from
    // "a1b2c3" with limit 3 give "123". A limit of 0 means none.
    base_mut().text = limit > 0 ? take_chars(filtered, limit) : filtered;
    cursor_ = count_chars(base().text);
    selection_anchor_.reset();
}

std::string EntryWidget::filtered_text(std::string_view text) const {
    std::string kept(text);
    if (settings_.numbers_only) {
        // Signs and decimal points go as well, so "-1.5" becomes "15".
        std::erase_if(kept, [](char c) { return !is_ascii_digit(c); });
    }
    switch (settings_.char_case) {
        case kUpperCase: return ascii_upper(kept);
        case kLowerCase: return ascii_lower(kept);
        default: return kept;
    }
}

std::size_t EntryWidget::cursor() const {
    return std::min(cursor_, count_chars(text()));
}

bool EntryWidget::type(char ch) {
    const std::string typed = filtered_text({&ch, 1});
    if (!is_ascii_printable(ch) || typed.empty()) {
        return false;
    }
    const auto limit = static_cast<std::size_t>(settings_.max_length);
    // In a full field the character is dropped, yet the key still counts as taken.
    if (limit == 0 || count_chars(text()) < limit) {
        // Needs a cursor within the text, which key_press has seen to. The old position gives the
        // offset, then the cursor steps past the new character.
        base_mut().text.insert(char_offset(text(), cursor_++), typed);
    }
    return true;
}

std::string filter_entry_chars(std::string_view text, const EntryWidget& entry) {
    return entry.filtered_text(text);
}

}  // namespace kestro
