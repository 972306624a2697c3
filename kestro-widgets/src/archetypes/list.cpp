/*
 * Keeps rows of text with check marks and paints them as a list or, if the base name says so, as a
 * combo that shows its selected row. The selection is stored as row indices, in selected_ and, for
 * multiple selection, in selection_. Since text() and paint_row use indices unchecked, code that
 * shortens the rows must drop those out of range. Mouse and keys choose rows through select(), and
 * a press or Enter also activates.
 */
#include "kestro/archetypes/list.hpp"

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/marks.hpp"

#include "archetypes/frame.hpp"

namespace kestro {
namespace {

constexpr int kCheckBoxSize = 12;
constexpr int kCheckColumnWidth = 18;
constexpr int kAscending = 1;
constexpr int kDescending = 2;

void paint_highlight(Painter& painter, const Rect& row, Rgb plain_color) {
    if (const Palette* palette = current_palette()) {
        draw_selection_face(painter, *palette, row.x, row.y, row.width, row.height, palette->surface);
    } else {
        painter.set_color(plain_color);
        // One pixel is left free at either side so that the panel's border stays visible.
        painter.fill_rect(row.x + 1, row.y, row.width - 2, row.height);
    }
}

void paint_check_box(Painter& painter, const Style& style, const Rect& row, bool checked) {
    const int x = row.x + 2;
    // A row 20 high puts the box 4 pixels below its top.
    const int y = row.y + (row.height - kCheckBoxSize) / 2;
    if (const Palette* palette = current_palette()) {
        const int radius = std::min(palette->radius_sm, kCheckBoxSize / 2);
        const Gradient fill{palette->field_top, palette->field_bottom};
        draw_shape(painter, x, y, bordered_box(*palette, kCheckBoxSize, kCheckBoxSize, radius, fill, palette->surface));
    } else {
        painter.set_color(style.border);
        painter.set_line_width(1);
        painter.draw_rect(x, y, kCheckBoxSize, kCheckBoxSize);
    }
    if (checked) {
        draw_check_mark(painter, style.fg, x + kCheckBoxSize / 2, y + kCheckBoxSize / 2, kCheckBoxSize - 2);
    }
}

}  // namespace

void ListWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    const Rect box = bounds();
    // Counts whole rows: a height of 50 with rows of 20 gives 2. The row height must not be zero.
    const auto rows_that_fit = saturate_cast<std::size_t>(box.height / settings_.row_height);
    draw_panel(painter, style, box);
    if (is_combo()) {
        if (selected_ && rows_that_fit > 0) {
            // The selected row goes to the top of the box, whatever its index.
            paint_row(painter, style, *selected_, box.y);
        }
        painter.set_line_width(1);
        draw_triangle_down(painter, style.text, box.right() - 12, box.y + box.height / 2, 8);
        return;
    }
    for (std::size_t i = 0; i < std::min(rows_.size(), rows_that_fit); ++i) {
        paint_row(painter, style, i, box.y + static_cast<int>(i) * settings_.row_height);
    }
}

void ListWidget::paint_row(Painter& painter, const Style& style, std::size_t index, int top) const {
    const Rect row{base().x, top, width(), settings_.row_height};
    // An empty selected_ equals no index, so it needs no test of its own.
    if (index == selected_ || std::ranges::count(selection_, index) > 0) {
        paint_highlight(painter, row, settings_.selection_color);
    }
    if (has_check_boxes()) {
        paint_check_box(painter, style, row, rows_[index].checked);
    }
    const int indent = has_check_boxes() ? kCheckColumnWidth : 4;
    draw_text_left(painter, style, row.x + indent, row.y, row.bottom(), rows_[index].text);
}

bool ListWidget::mouse_press(int x, int y, int button) {
    if (!base().takes_press(x, y, button)) {
        return false;
    }
    // The widget takes the focus even if the press lands below the last row and is then refused.
    set_focused(true);
    // A press 45 pixels down with rows of 20 hits row 2.
    const auto index = static_cast<std::size_t>((y - base().y) / settings_.row_height);
    if (index >= rows_.size()) {
        return false;
    }
    // The same column width places the text in paint_row, so what is clicked matches what is
    // drawn. A press here toggles the mark and goes on to select the row.
    if (has_check_boxes() && x - base().x < kCheckColumnWidth) {
        rows_[index].checked = !rows_[index].checked;
    }
    // Selecting first lets activate() find the new row in place.
    select(index);
    activate();
    return true;
}

bool ListWidget::mouse_release(int x, int y, int button) {
    return base_mut().release(button) && contains(x, y);
}

bool ListWidget::key_press(NavKey key, std::optional<char> /*ch*/) {
    if (!is_focused() || !is_enabled() || rows_.empty()) {
        return false;
    }
    // Without a selection, movement starts from row 0, so Down goes to row 1 if there is one.
    const std::size_t current = selected_.value_or(0);
    // The test for empty rows above keeps this from wrapping around.
    const std::size_t last = rows_.size() - 1;
    switch (key.kind) {
        case NavKey::Up: select(saturating_sub(current, 1)); break;
        case NavKey::Down: select(std::min(current + 1, last)); break;
        case NavKey::Home: select(0); break;
        case NavKey::End: select(last); break;
        case NavKey::Enter: activate(); break;
        default: return false;
    }
    return true;
}

const std::string& ListWidget::text() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string nothing;
    if (!is_combo()) {
        return base().text;
    }
    return selected_ ? rows_[*selected_].text : nothing;
}

std::vector<std::string> ListWidget::items() const {
    std::vector<std::string> texts(rows_.size());
    std::ranges::transform(rows_, texts.begin(), &Row::text);
    return texts;
}

void ListWidget::set_items(const std::vector<std::string>& items) {
    // Existing rows are reused, so check marks stay at their positions while the texts change.
    // Sorting then moves whole rows, marks included.
    rows_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        rows_[i].text = items[i];
    }
    if (settings_.sorted) {
        sort_items();
    }
    // An empty optional compares less than a number, so this holds just for a real index that is
    // now too large.
    if (selected_ >= rows_.size()) {
        selected_.reset();
    }
    std::erase_if(selection_, [this](std::size_t index) { return index >= rows_.size(); });
}

void ListWidget::select(std::size_t index) {
    if (index >= rows_.size()) {
        return;
    }
    selected_ = index;
    // An index already in the selection isn't added again.
    if (settings_.multi_select && std::ranges::count(selection_, index) == 0) {
        selection_.push_back(index);
    }
}

void ListWidget::set_item_index(int index) {
    if (index < 0) {
        selected_.reset();
    } else {
        select(static_cast<std::size_t>(index));
    }
}

void ListWidget::sort_items() {
    // Compares bytes, so "B" comes before "a" and "10" before "9". Rows with equal texts keep
    // their order.
    std::ranges::stable_sort(rows_, {}, &Row::text);
}

void ListWidget::set_sorted(bool sorted) {
    settings_.sorted = sorted;
    if (sorted) {
        sort_items();
        // Sorting moves the rows, so the old indices would point at different ones.
        selected_.reset();
        selection_.clear();
    }
}

void ListWidget::set_sort_type(int sort_type) {
    settings_.sort_type = sort_type;
    if (sort_type == kAscending || sort_type == kDescending) {
        sort_items();
    }
    if (sort_type == kDescending) {
        // The rows are in ascending order here, so turning them round gives the descending one.
        std::ranges::reverse(rows_);
    }
}

void ListWidget::set_checked_items(std::string_view indices) {
    for (Row& row : rows_) {
        row.checked = false;
    }
    for (const std::string_view piece : split(indices, ',')) {
        // Pieces that are no number or out of range are skipped: with three rows, "0, 2,x,7"
        // checks rows 0 and 2.
        if (const auto index = parse_int<std::size_t>(trim(piece)); index && *index < rows_.size()) {
            rows_[*index].checked = true;
        }
    }
}

// Gives zero-based indices in rising order, in the form set_checked_items reads.
std::string ListWidget::checked_items_text() const {
    std::vector<std::string> indices;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].checked) {
            indices.push_back(std::to_string(i));
        }
    }
    return join(indices, ",");
}

bool ListWidget::is_combo() const {
    return base_name().contains("Combo") || base_name().contains("combo");
}

}  // namespace kestro
