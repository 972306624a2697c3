#include "kestro/widget/widget.hpp"

#include <utility>

namespace kestro {

Widget::Widget(std::string name, std::string base_name, const Rect& bounds)
    : base_(std::move(name), bounds), base_name_(std::move(base_name)) {}

Widget::~Widget() = default;

void Widget::set_bounds(int x, int y, int width, int height) {
    base_.set_bounds({x, y, width, height});
}

void Widget::set_range(double min, double max) {
    base_.min = min;
    base_.max = max;
    base_.set_value(base_.value);
}

Result<> Widget::load_csv(std::string_view /*text*/) {
    return failure(name() + " plots no data series, so CSV data cannot be loaded into it");
}

}  // namespace kestro
