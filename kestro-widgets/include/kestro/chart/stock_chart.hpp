// The stock charts: an `XGraph` that knows, by its kind, what to make of market data.
#pragma once

#include <array>

#include "kestro/chart/xgraph.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// The base name is the kind. The drawing tools ("Trendline", "Arrow") take no data and draw an empty chart.
/// The graph has a focus and a style of its own, and they are the ones that count.
class StockChartWidget : public ActivatableWidget {
public:
    struct Anchor {
        double bar = 0.0;
        double price = 0.0;
    };

    StockChartWidget(const std::string& name, const std::string& kind, const Rect& bounds);

    Archetype archetype() const override { return Archetype::StockChart; }
    void set_bounds(int x, int y, int width, int height) override;
    void relayout() override { graph.set_bounds(base().x, base().y, width(), height()); }
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override { return graph.mouse_release(x, y, button); }
    bool mouse_move(int x, int y) override { return graph.mouse_move(x, y); }
    bool key_press(NavKey key, std::optional<char> ch) override { return graph.key_press(key, ch); }

    /// Plain or vendor text. A kind that is neither a chart nor a drawing tool is refused with the kinds there are.
    Result<> load_csv(std::string_view text) override;
    /// Plain text.
    [[nodiscard]] XGraph::Loaded load_csv_by_kind(std::string_view text);
    [[nodiscard]] XGraph::Loaded load_massive_csv(std::string_view text, TickerFilter ticker = {});
    void clear() { graph.clear(); }

    bool set_color_property(std::string_view key, Rgb color) override;
    bool set_float_property(std::string_view key, double value) override;
    bool set_int_property(std::string_view key, int value) override;
    bool set_bool_property(std::string_view key, bool value) override;
    /// Takes effect while "auto-y" is off.
    bool set_y_range(double min, double max) override;
    bool set_anchor(std::size_t index, double bar, double price) override;

    /// The kind, when it is a drawing tool.
    std::optional<std::string_view> overlay_kind() const;

    XGraph graph;
    std::array<Anchor, 3> anchors{{{0, 100}, {10, 100}, {20, 100}}};
    Rgb annotation_colour;
};

}  // namespace kestro
