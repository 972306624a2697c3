/*
 * Builds, checks and searches lists of named width ranges. `validate_breakpoints` is the gate for
 * a list: it sorts by `min_width` and rejects empty lists, repeated names and ranges that overlap.
 * The lookups afterwards scan the list from the front and don't check it again. Container queries
 * are independent of the list and only have their min/max pairs compared.
 */
#include "kestro/gui/responsive/breakpoints.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/sort.hpp"

#include "checks.hpp"

namespace kestro::responsive {

Result<Breakpoint> Breakpoint::create(std::string name, double min_width, std::optional<double> max_width) {
    if (name.empty()) {
        return failure("breakpoint name must be a string");
    }
    if (const auto valid = check_non_negative({{"min_width", min_width}, {"max_width", max_width}}); !valid) {
        return failure(valid.error());
    }
    // Equal bounds pass, so a range may cover a single width.
    if (max_width && *max_width < min_width) {
        return failure(fmt::format("breakpoint {}: max < min", name));
    }
    return Breakpoint{std::move(name), min_width, max_width};
}

// Built on the first call and shared by reference afterwards. Both ends of a range are inclusive,
// which is why each minimum is one above the previous maximum; only the last range is open.
const Breakpoints& default_breakpoints() {
    // clang-format off
    static const Breakpoints kDefaults = validate_breakpoints({
        {"xs", 0, 479},
        {"sm", 480, 767},
        {"md", 768, 1023},
        {"lg", 1024, 1279},
        {"xl", 1280, std::nullopt},
    }).value();
    // clang-format on
    return kDefaults;
}

Result<Breakpoints> validate_breakpoints(Breakpoints breakpoints) {
    if (breakpoints.empty()) {
        return failure("need at least one breakpoint");
    }
    for (const Breakpoint& breakpoint : breakpoints) {
        // A brace-built `Breakpoint` skips the checks in `create`. NaN compares false with
        // everything, which would leave the sort below without a valid order.
        require(!std::isnan(breakpoint.min_width), "breakpoint min_width must not be NaN");
    }
    safe_stable_sort(breakpoints, [](const Breakpoint& a, const Breakpoint& b) { return a.min_width < b.min_width; });

    // The names are sorted as a copy, so that duplicates become neighbours while the breakpoints
    // keep their order by width.
    std::vector<std::string> names = breakpoint_names(breakpoints);
    std::ranges::sort(names);
    if (std::ranges::adjacent_find(names) != names.end()) {
        return failure("duplicate breakpoint names");
    }
    for (std::size_t i = 1; i < breakpoints.size(); ++i) {
        const Breakpoint& narrower = breakpoints[i - 1];
        // After the sort it is enough to compare neighbours. Ends are inclusive, so 479 before 480
        // passes while 480 before 480 overlaps. A missing maximum counts as infinity and therefore
        // fails anywhere but in last place.
        if (narrower.max_width.value_or(kInfinity) >= breakpoints[i].min_width) {
            return failure(fmt::format("breakpoints {} and {} overlap", narrower.name, breakpoints[i].name));
        }
    }
    return breakpoints;
}

Result<std::size_t> breakpoint_index(const Breakpoints& breakpoints, std::string_view name) {
    const auto found = std::ranges::find(breakpoints, name, &Breakpoint::name);
    if (found == breakpoints.end()) {
        return failure(fmt::format("unknown breakpoint {}", name));
    }
    return static_cast<std::size_t>(found - breakpoints.begin());
}

std::vector<std::string> breakpoint_names(const Breakpoints& breakpoints) {
    std::vector<std::string> names;
    for (const Breakpoint& breakpoint : breakpoints) {
        names.push_back(breakpoint.name);
    }
    return names;
}

// Returns a pointer into the caller's list, valid only as long as that list is neither changed nor
// destroyed. A width below the first range or in a gap between two ranges gives null: with the
// defaults, 479.5 matches neither xs nor sm.
const Breakpoint* breakpoint_for_width(const Breakpoints& breakpoints, double width) {
    for (const Breakpoint& breakpoint : breakpoints) {
        if (breakpoint.min_width <= width && width <= breakpoint.max_width.value_or(kInfinity)) {
            return &breakpoint;
        }
    }
    return nullptr;
}

Result<> ContainerQuery::validate() const {
    const struct {
        std::string_view name;
        std::optional<double> min;
        std::optional<double> max;
    } pairs[] = {
        {"width", min_width, max_width},
        {"height", min_height, max_height},
        {"aspect", min_aspect, max_aspect},
    };
    for (const auto& [name, min, max] : pairs) {
        // A pair with only one bound set has nothing to contradict and passes.
        if (min && max && *max < *min) {
            return failure(fmt::format("query {}: max < min", name));
        }
    }
    return {};
}

}  // namespace kestro::responsive
