#include "kestro/gui/virtual_list/demo.hpp"

#include <fmt/core.h>

#include "kestro/gui/virtual_list/panel.hpp"

namespace kestro::virtual_list {
namespace {

constexpr std::size_t kRowCount = 100'000;
constexpr std::size_t kSelectedRow = 50'000;
constexpr double kRowHeight = 22.0;

SearchItem sample_row(std::size_t index) {
    return {fmt::format("row {:06}", index), fmt::format("process {}", index % 97)};
}

}  // namespace

void virtual_list_page(Painter& painter, const PanelPalette& palette, const Rect& rect) {
    VirtualList list(Lazy{kRowCount, sample_row});
    list.selected = kSelectedRow;
    list.selection = std::set{kSelectedRow};
    list.anchor = kSelectedRow;
    fit_to_panel(list, rect, kRowHeight);
    list.scroll_to_selected();
    draw_virtual_list(painter, palette, rect, "5 Virtualized list", list, kRowHeight);
}

}  // namespace kestro::virtual_list
