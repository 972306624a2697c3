/*
 * Holds the layout specification for a widget set and resolves it for a window size, remembering
 * the last outcome. After checking the size, `resolve` picks a breakpoint through
 * `choose_breakpoint`, which favours the current one near its edges, and hands that name to
 * `layout_at`. The breakpoint index, last size and last layout carry over between calls, so the
 * result for a width can depend on the width before it.
 */
#include "kestro/gui/responsive/spec.hpp"

#include "checks.hpp"

namespace kestro::responsive {
namespace {

// The band reaches outward from both edges: with a maximum of 600 and a band of 20, widths above
// 600 up to 620 count. A breakpoint without a maximum has no upper edge, and a band of 0 matches
// nothing.
bool lies_just_outside(const Breakpoint& breakpoint, double width, double band) {
    const bool above = breakpoint.max_width && *breakpoint.max_width < width && width <= *breakpoint.max_width + band;
    const bool below = breakpoint.min_width - band <= width && width < breakpoint.min_width;
    return above || below;
}

}  // namespace

Result<ResponsiveSpec> ResponsiveSpec::create(std::vector<LayoutItem> items, LayoutVariants variants,
                                              std::optional<Breakpoints> breakpoints, OverflowPolicy overflow,
                                              double hysteresis) {
    if (const auto valid = validate_items(items); !valid) {
        return failure(valid.error());
    }
    if (const auto valid = check_non_negative({{"hysteresis", hysteresis}}); !valid) {
        return failure(valid.error());
    }
    ResponsiveSpec spec;
    spec.items_ = std::move(items);
    spec.breakpoints_ = std::move(breakpoints).value_or(default_breakpoints());
    spec.variants_ = std::move(variants);
    spec.hysteresis_ = hysteresis;
    spec.overflow_ = overflow;
    return spec;
}

Result<std::optional<ResolvedLayout>> ResponsiveSpec::resolve(double width, double height) {
    if (const auto valid = check_non_negative({{"width", width}, {"height", height}}); !valid) {
        return failure(valid.error());
    }
    // An empty optional inside a successful result means the size has not changed since the last
    // layout, so there is nothing new to apply.
    if (last_size_ == std::pair(width, height)) {
        ++cache_hits_;
        return std::nullopt;
    }
    current_ = choose_breakpoint(width);
    auto layout = layout_at(items_, width, height, variants_, breakpoints_, overflow_, current_breakpoint());
    if (!layout) {
        // `current_` has already moved, so the earlier size must be solved afresh if it comes
        // back.
        last_size_.reset();
        return failure(layout.error());
    }
    last_size_ = {width, height};
    last_layout_ = std::move(*layout);
    ++resolve_count_;
    return last_layout_;
}

std::optional<std::string> ResponsiveSpec::current_breakpoint() const {
    return current_ ? std::optional(breakpoints_[*current_].name) : std::nullopt;
}

std::optional<std::size_t> ResponsiveSpec::choose_breakpoint(double width) const {
    std::optional<std::size_t> candidate;
    if (const Breakpoint* found = breakpoint_for_width(breakpoints_, width)) {
        candidate = static_cast<std::size_t>(found - breakpoints_.data());
    }
    if (!current_) {
        return candidate;
    }
    // Hysteresis holds against a neighbour, not across a jump: from index 0 to 2, 2 > 0 + 1 lets
    // the candidate win. Adding to the smaller side avoids wrapping an unsigned subtraction below
    // zero. Without a candidate, the current breakpoint can still hold within its band.
    const bool skips_one = candidate && (*candidate > *current_ + 1 || *current_ > *candidate + 1);
    return !skips_one && lies_just_outside(breakpoints_[*current_], width, hysteresis_) ? current_ : candidate;
}

}  // namespace kestro::responsive
