#include "kestro/chart/value_axis.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/market/axis_value.hpp"

namespace kestro {
namespace {

/// The least width that leaves room for a grid between the doubles near `value`.
double resolvable_width(double value) {
    return std::abs(value) * 1e-12;
}

double tick_step(double span) {
    const double rough = span / 6;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double ratio = rough / magnitude;
    return magnitude * (ratio < 1.5 ? 1 : ratio < 3.5 ? 2 : ratio < 7.5 ? 5 : 10);
}

/// The places after the point that tell multiples of `step` apart.
std::size_t places_for(double step) {
    const double exponent = std::floor(std::log10(step) + 1e-9);
    return saturate_cast<std::size_t>(std::max(-exponent, 0.0));
}

/// As `format_axis_value` writes a value, with any number of places: a negative zero keeps its sign.
std::string fixed_label(double value, std::size_t places) {
    const std::string text = format_trimmed(value, places);
    return text.empty() || text == "-" ? "0" : text;
}

std::vector<std::string> labels_in(std::span<const double> ticks, double unit, std::string_view suffix,
                                   std::size_t places) {
    std::vector<std::string> labels;
    for (const double tick : ticks) {
        const std::string label = fixed_label(tick / unit, places);
        labels.push_back(label == "0" || label == "-0" ? label : label + std::string(suffix));
    }
    return labels;
}

}  // namespace

ValueRange ValueRange::padded() const {
    const double margin = std::max(span() * 0.06 + 1e-9, resolvable_width(low));
    return {low - margin, high + margin};
}

ValueRange ValueRange::opened(double least) const {
    return span() < least ? ValueRange{low, low + std::max(1.0, resolvable_width(low))} : *this;
}

std::vector<double> axis_ticks(const ValueRange& range) {
    const double step = tick_step(range.span());
    if (!(range.low + step > range.low && range.high + step > range.high) || !std::isfinite(step)) {
        return {};
    }
    std::vector<double> ticks;
    for (double tick = std::ceil(range.low / step) * step; tick <= range.high; tick += step) {
        ticks.push_back(tick);
    }
    return ticks;
}

}  // namespace kestro

namespace kestro {

std::vector<std::string> axis_labels(const ValueRange& range, std::span<const double> ticks,
                                     const std::function<bool(std::string_view)>& fits) {
    if (ticks.empty()) {
        return {};
    }
    const double step = tick_step(range.span());
    const double largest = std::abs(std::ranges::max(ticks, {}, [](double tick) { return std::abs(tick); }));
    // In the largest of thousands, millions, billions and trillions that the largest tick reaches.
    constexpr std::array kThousands{std::pair{1e12, "T"}, std::pair{1e9, "B"}, std::pair{1e6, "M"},
                                    std::pair{1e3, "K"}};
    const auto thousands = std::ranges::find_if(kThousands, [&](const auto& pair) { return largest >= pair.first; });
    const double exponent = largest == 0 ? 0 : std::floor(std::log10(largest));
    const double power = std::pow(10.0, exponent);

    // Each form first with the places that the step needs, then with two.
    std::vector<std::vector<std::string>> forms;
    for (const std::size_t least : {std::size_t{0}, std::size_t{2}}) {
        const auto in = [&](double unit, std::string_view suffix) {
            return labels_in(ticks, unit, suffix, least == 0 ? places_for(step / unit) : least);
        };
        // Steps of a hundredth or more keep the chart's usual two-decimal values.
        forms.push_back(labels_in(ticks, 1, "", least == 0 ? std::max<std::size_t>(places_for(step), 2) : least));
        if (thousands != kThousands.end()) {
            forms.push_back(in(thousands->first, thousands->second));
        }
        forms.push_back(in(power, fmt::format("e{}", saturate_cast<int>(exponent))));
    }
    for (std::size_t i = 0; i < forms.size(); ++i) {
        std::vector<std::string>& labels = forms[i];
        if (!std::ranges::all_of(labels, fits)) {
            continue;
        }
        // Ticks too close to be told apart in the room there is: a run of equal labels is shown once.
        for (std::size_t k = labels.size() - 1; k > 0; --k) {
            if (labels[k] == labels[k - 1]) {
                labels[k].clear();
            }
        }
        return std::move(labels);
    }
    return {};
}

}  // namespace kestro
