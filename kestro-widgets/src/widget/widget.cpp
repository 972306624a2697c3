#include "kestro/widget/widget.hpp"

#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"

namespace kestro {
namespace {

[[noreturn]] void refuse_range(double min, double max) {
    misuse(fmt::format("min > max, or either was NaN. min = {}, max = {}", format_debug(min), format_debug(max)));
}

}  // namespace

Widget::Widget(std::string name, std::string base_name, const Rect& bounds)
    : base_(std::move(name), bounds), base_name_(std::move(base_name)) {}

Widget::~Widget() = default;

void Widget::set_bounds(int x, int y, int width, int height) {
    base_.set_bounds({x, y, width, height});
}

void Widget::set_value(double value) {
    check_bounds(base_.min, base_.max);
    base_.set_value(value);
}

void Widget::set_range(double min, double max) {
    if (bad_ranges_refused_ && !(min <= max)) {  // also true for a NaN bound
        refuse_range(min, max);
    }
    check_bounds(min, max);
    base_.min = min;
    base_.max = max;
    base_.set_value(base_.value);
}

void Widget::check_bounds(double min, double max) const {
    if (nan_bounds_refused_ && (std::isnan(min) || std::isnan(max))) {
        refuse_range(min, max);
    }
}

Result<> Widget::load_csv(std::string_view /*text*/) {
    return failure(name() + " plots no data series, so CSV data cannot be loaded into it");
}

}  // namespace kestro
