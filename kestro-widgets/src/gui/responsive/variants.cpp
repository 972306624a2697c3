// Choosing the variant for a breakpoint and laying the items out as it says.
#include <fmt/core.h>

#include "kestro/base/fast_hash.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/responsive/spec.hpp"

#include "checks.hpp"

namespace kestro::responsive {
namespace {

using Items = std::vector<LayoutItem>;
using ItemsById = FastMap<std::string_view, const LayoutItem*>;

/// The name of the variant at `position`, else of the nearest before it, else of the nearest after it. There must be
/// one.
const std::string& nearest_variant(const LayoutVariants& variants, const Breakpoints& breakpoints,
                                   std::size_t position) {
    // Starting at `position + 1` and decrementing in the test visits `position` first and index 0
    // last without wrapping the unsigned counter. With variants at 1 and 3, position 2 yields 1.
    for (std::size_t i = position + 1; i-- > 0;) {
        if (variants.contains(breakpoints[i].name)) {
            return breakpoints[i].name;
        }
    }
    // Reached when nothing at or before `position` has a variant. There is no bounds test: the
    // loop ends because `variants` is not empty and `check_inputs` has matched its names to
    // breakpoints. With variants at 1 and 3, position 0 yields 1.
    while (!variants.contains(breakpoints[position].name)) {
        ++position;
    }
    return breakpoints[position].name;
}

// The map comes by value because placing an item takes its entry out. A repeated or unknown id
// then finds nothing and leaves `items` shorter than `order`, while an omitted id leaves an entry
// behind. For items a and b, the order a, a places one item against two ids and fails.
Result<Items> items_in_order(ItemsById unplaced, const std::vector<std::string>& order) {
    Items items;
    for (const std::string& id : order) {
        if (const auto entry = unplaced.extract(id)) {
            items.push_back(*entry.mapped());
        }
    }
    if (items.size() != order.size() || !unplaced.empty()) {
        return failure("order must list every item id once");
    }
    return items;
}

/// The items that the variant shows, in its order and with its spans.
Result<Items> working_items(const Items& items, const LayoutVariant& variant) {
    // Keys are views of the ids in `items` and values point at its elements, so `items` must stay
    // in place while the maps are in use.
    ItemsById all;
    for (const LayoutItem& item : items) {
        all.emplace(item.id, &item);
    }
    ItemsById hidden;
    // Unknown ids fail here, but a repeated one is harmless, as the second insert changes nothing.
    for (const std::string& id : variant.hidden) {
        const auto found = all.find(std::string_view(id));
        if (found == all.end()) {
            return failure(fmt::format("variant hides unknown id {}", id));
        }
        hidden.insert(*found);
    }
    // `items_in_order` consumes a copy, which leaves `all` complete for the span checks below.
    // Hidden items are still present at this point, so an explicit order has to list them too.
    Result<Items> working = variant.order ? items_in_order(all, *variant.order) : items;
    if (!working) {
        return working;
    }
    // Spans are checked before hidden items go, so a bad span fails the variant even when its item
    // would not be shown.
    for (const auto& [id, span] : variant.spans) {
        if (!all.contains(std::string_view(id))) {
            return failure(fmt::format("variant spans unknown id {}", id));
        }
        if (const auto valid = check_span(span); !valid) {
            return failure(valid.error());
        }
    }
    // The keys of `hidden` view the ids in `items`, not those in `working`, so they stay valid
    // while erasing shifts the working copies.
    std::erase_if(*working, [&](const LayoutItem& item) { return hidden.contains(std::string_view(item.id)); });
    for (LayoutItem& item : *working) {
        if (const auto found = variant.spans.find(item.id); found != variant.spans.end()) {
            item.span = found->second;
        }
    }
    return working;
}

// The mode is checked first, so a misspelt one is reported before other faults in the variant, and
// whatever is neither stack nor flow below must be grid.
Result<ResolvedLayout> solve_variant(const Items& items, double width, double height, const LayoutVariant& variant,
                                     OverflowPolicy overflow) {
    if (variant.mode != "stack" && variant.mode != "flow" && variant.mode != "grid") {
        return failure("mode must be one of stack|flow|grid");
    }
    auto working = working_items(items, variant);
    if (!working) {
        return failure(working.error());
    }
    if (variant.mode == "stack") {
        return solve_stack(std::move(*working), width, height,
                           {variant.gap, variant.padding, variant.align, variant.justify, overflow, variant.direction});
    }
    if (variant.mode == "flow") {
        return solve_flow(std::move(*working), width, height, variant.gap, variant.padding, overflow);
    }
    return solve_grid(std::move(*working), width, height,
                      {variant.columns, variant.min_column_width, variant.row_height, variant.tracks, variant.gap,
                       variant.padding, overflow});
}

// `layout.breakpoint` must be set beforehand, since comparing it with `name` is what reveals a
// fallback. The variant's hidden ids go in front of those the solver may have recorded.
void record_variant(ResolvedLayout& layout, const std::string& name, const LayoutVariant& variant) {
    layout.variant = name;
    layout.hidden.insert(layout.hidden.begin(), variant.hidden.begin(), variant.hidden.end());
    if (!variant.hidden.empty()) {
        layout.notes.push_back("hidden by variant: " + join(variant.hidden, ", "));
    }
    if (layout.breakpoint && *layout.breakpoint != name) {
        layout.notes.push_back(fmt::format("no {} variant; using {}", *layout.breakpoint, name));
    }
}

// Besides rejecting bad sizes, this makes sure that variant names belong to known breakpoints,
// which `nearest_variant` needs in order to stop.
Result<> check_inputs(const Items& items, double width, double height, const LayoutVariants& variants,
                      const Breakpoints& breakpoints) {
    if (auto valid = validate_items(items); !valid) {
        return valid;
    }
    if (auto valid = check_non_negative({{"width", width}, {"height", height}}); !valid) {
        return valid;
    }
    for (const auto& [name, variant] : variants) {
        if (const auto known = breakpoint_index(breakpoints, name); !known) {
            return failure(known.error());
        }
    }
    return {};
}

}  // namespace

Result<ResolvedLayout> ResponsiveSpec::layout_at(const Items& items, double width, double height,
                                                 const LayoutVariants& variants, const Breakpoints& breakpoints,
                                                 OverflowPolicy overflow, std::optional<std::string> breakpoint) {
    if (const auto valid = check_inputs(items, width, height, variants, breakpoints); !valid) {
        return failure(valid.error());
    }
    // A breakpoint given by the caller wins over the width, which is how `resolve` keeps one that
    // hysteresis has held.
    if (const Breakpoint* by_width = breakpoint_for_width(breakpoints, width); by_width != nullptr && !breakpoint) {
        breakpoint = by_width->name;
    }
    // When neither the caller nor the width gives a breakpoint, the search for a variant starts at
    // the first one, while the layout's own breakpoint stays empty. An unknown name fails even if
    // there are no variants.
    const Result<std::size_t> position = breakpoint ? breakpoint_index(breakpoints, *breakpoint) : std::size_t{0};
    if (!position) {
        return failure(position.error());
    }
    // This case must be handled before `nearest_variant`, which would run past the last breakpoint
    // if there were no variant to find.
    if (variants.empty()) {
        auto layout = solve_stack(items, width, height, {.overflow = overflow, .direction = StackDirection::Column});
        if (layout) {
            layout->breakpoint = std::move(breakpoint);
            layout->notes.emplace_back("no variant defined; plain column stack");
        }
        return layout;
    }
    const std::string& name = nearest_variant(variants, breakpoints, *position);
    const LayoutVariant& variant = variants.at(name);
    auto layout = solve_variant(items, width, height, variant, overflow);
    if (layout) {
        // The name is moved into the layout before `record_variant` reads it there.
        layout->breakpoint = std::move(breakpoint);
        record_variant(*layout, name, variant);
    }
    return layout;
}

}  // namespace kestro::responsive
