/*
 * Audits touch targets against a minimum size, a minimum spacing and an optional container, and
 * words each problem as text. audit_targets compares each target with the others, so a pair that
 * is too close shows up in both reports. Each report also carries a rect grown to the minimum
 * size; spacing is measured on the original rects, not on the grown ones.
 */
#include "kestro/gui/touch/target_audit.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro::touch {
namespace {

using Problems = std::vector<std::string>;

// Growth is split evenly so that the centre stays put: x 10 and width 20 with min_size 44 give
// width 44 and x -2. A side that is already long enough is left alone.
RectF grown_to(const RectF& rect, double min_size) {
    const double width = max_skip_nan(rect.width, min_size);
    const double height = max_skip_nan(rect.height, min_size);
    return {rect.x - (width - rect.width) * 0.5, rect.y - (height - rect.height) * 0.5, width, height};
}

bool is_outside(const RectF& rect, const RectF& container) {
    return rect.x < container.x || rect.y < container.y || extends_beyond(rect, container.right(), container.bottom());
}

// On each axis the positive difference is the gap, and 0 means the spans meet or overlap. Gaps of
// 3 and 4 give a distance of 5.
double distance_between(const RectF& a, const RectF& b) {
    const auto gap = [](double after, double before) { return max_skip_nan(max_skip_nan(after, before), 0.0); };
    return std::hypot(gap(b.x - a.right(), a.x - b.right()), gap(b.y - a.bottom(), a.y - b.bottom()));
}

void check_size(Problems& problems, std::string_view side, double size, double min_size) {
    if (size < min_size) {
        problems.push_back(fmt::format("{} {} < {}px minimum", side, format_fixed(size, 0), format_fixed(min_size, 0)));
    }
}

void check_spacing(Problems& problems, const RectF& rect, const TouchTarget& other, double min_spacing) {
    const double distance = distance_between(rect, other.rect);
    // Rects that merely share an edge also have distance 0 and count as overlapping, even when
    // min_spacing is 0.
    if (distance == 0.0) {
        problems.push_back(fmt::format("overlaps {}", other.name));
    } else if (distance < min_spacing) {
        problems.push_back(fmt::format("only {}px from {} (< {}px spacing)", format_fixed(distance, 0), other.name,
                                       format_fixed(min_spacing, 0)));
    }
}

}  // namespace

std::vector<TargetReport> audit_targets(std::span<const TouchTarget> targets, double min_size, double min_spacing,
                                        std::optional<RectF> container) {
    require(min_size > 0.0, "min_size must be positive");
    std::vector<TargetReport> reports;
    for (const TouchTarget& target : targets) {
        Problems problems;
        check_size(problems, "width", target.rect.width, min_size);
        check_size(problems, "height", target.rect.height, min_size);
        if (container && is_outside(target.rect, *container)) {
            problems.emplace_back("outside container");
        }
        for (const TouchTarget& other : targets) {
            // Identity is the address, so two targets with equal names or rects are still checked
            // against each other.
            if (&other != &target) {
                check_spacing(problems, target.rect, other, min_spacing);
            }
        }
        reports.push_back({target.name, std::move(problems), target.rect, grown_to(target.rect, min_size)});
    }
    return reports;
}

AuditSummary audit_summary(std::span<const TargetReport> reports) {
    const auto passed = static_cast<std::size_t>(std::ranges::count_if(reports, &TargetReport::ok));
    return {passed, reports.size() - passed};
}

// Looks at the right and bottom edges alone, and lying exactly on the limit is still within it.
// is_outside adds the left and top tests.
bool extends_beyond(const RectF& rect, double viewport_width, double viewport_height) {
    return rect.right() > viewport_width || rect.bottom() > viewport_height;
}

}  // namespace kestro::touch
