/*
 * Draws a sample search card from five fixed items and the query "chart", which occurs in three of
 * them, so that both the match count and the highlighted ranges have something to show.
 */
#include "kestro/gui/search/demo.hpp"

#include "kestro/gui/search/panel.hpp"

namespace kestro::search {

void search_filter_page(Painter& painter, const PanelPalette& palette, const Rect& rect) {
    const std::vector<SearchItem> items{
        {"StockCandlestickChart", "stock chart widget"},
        {"StockLineChart", "stock chart widget"},
        {"GtkButton", "push button"},
        {"ChartAxis", "chart axis labels"},
        {"GtkEntry", "text entry"},
    };
    draw_search_filter(painter, palette, rect, "1 Search & filter", "token-AND substring, stable order",
                       "Type to filter...", {items, "chart"});
}

}  // namespace kestro::search
