/*
 * Validates layout items and the numbers that the layout code takes as input. Checks stop at the
 * first problem and return it as a failed `Result`; only an empty id is treated as misuse by the
 * constructor. `validate_items` runs each item's own `validate` and then tests that ids are unique
 * across the list.
 */
#include "kestro/gui/responsive/items.hpp"

#include <fmt/core.h>

#include "kestro/base/fast_hash.hpp"
#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"

#include "checks.hpp"

namespace kestro::responsive {
namespace {

// Success means 0 <= min <= pref <= max. The number check comes first, so the comparisons below
// never meet NaN; a missing maximum becomes infinity and limits nothing.
Result<> check_sizes(std::string_view id, const SizeRange& sizes, char axis) {
    if (auto valid = check_non_negative({{"min", sizes.min}, {"pref", sizes.pref}, {"max", sizes.max}}); !valid) {
        return valid;
    }
    const double max = sizes.max.value_or(kInfinity);
    if (sizes.min > max) {
        return failure(fmt::format("{0}: max_{1} < min_{1}", id, axis));
    }
    if (sizes.pref > max) {
        return failure(fmt::format("{0}: pref_{1} > max_{1}", id, axis));
    }
    if (sizes.min > sizes.pref) {
        return failure(fmt::format("{0}: pref_{1} < min_{1}", id, axis));
    }
    return {};
}

}  // namespace

// The maximum is applied last and so wins over the minimum if the two conflict. With a range of
// 150 to 260, 100 becomes 150 and 300 becomes 260.
double SizeRange::bound(double size) const {
    return min_skip_nan(max_skip_nan(size, min), max.value_or(kInfinity));
}

LayoutItem::LayoutItem(std::string item_id) : id(std::move(item_id)) {
    // Tests the member, because `item_id` has already been moved from.
    require(!id.empty(), "item id must be a non-empty string");
}

SizeRange LayoutItem::sizes(Axis axis) const {
    return axis == Axis::Horizontal ? SizeRange{min_width, pref_width, max_width}
                                    : SizeRange{min_height, pref_height, max_height};
}

Result<> LayoutItem::validate() const {
    if (auto valid = check_sizes(id, sizes(Axis::Horizontal), 'w'); !valid) {
        return valid;
    }
    if (auto valid = check_sizes(id, sizes(Axis::Vertical), 'h'); !valid) {
        return valid;
    }
    if (auto valid = check_non_negative({{"flex", flex}, {"shrink", shrink}}); !valid) {
        return valid;
    }
    // Negative priorities are allowed. NaN is not, since it would upset the search for the lowest
    // priority when items get hidden.
    if (!std::isfinite(priority)) {
        return failure("priority must be finite");
    }
    return check_span(span);
}

Result<> validate_items(std::span<const LayoutItem> items) {
    FlatIndex<std::string_view, bool> ids(items.size());
    for (const LayoutItem& item : items) {
        if (auto valid = item.validate(); !valid) {
            return valid;
        }
        // A repeated id adds no entry, so the index ends up smaller than the list. The keys are
        // views into the items, which stay unchanged for as long as the index lives.
        ids.try_emplace(item.id, true);
    }
    if (ids.size() != items.size()) {
        return failure("duplicate item ids");
    }
    return {};
}

Result<double> check_number(double value, std::string_view name, bool allow_zero) {
    // NaN and both infinities fail here whatever `allow_zero` says.
    if (std::isfinite(value) && (allow_zero ? value >= 0.0 : value > 0.0)) {
        return value;
    }
    return failure(fmt::format("{} must be {} finite number, got {}", name,
                               allow_zero ? "a non-negative" : "a positive", format_shortest(value)));
}

Result<> check_non_negative(std::initializer_list<NamedNumber> numbers) {
    for (const auto& [name, value] : numbers) {
        // An absent number is checked as 0 and passes.
        if (const auto checked = check_number(value.value_or(0.0), name, /*allow_zero=*/true); !checked) {
            return failure(checked.error());
        }
    }
    return {};
}

Result<> check_span(std::size_t span) {
    if (span == 0) {
        return failure("span must be a positive integer");
    }
    return {};
}

}  // namespace kestro::responsive
