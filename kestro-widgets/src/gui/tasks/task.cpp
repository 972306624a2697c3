/*
 * Holds the rules for a single task's record: how state, history and progress change together, and
 * how its eta and retry delays are worked out. It takes no lock and reads no clock; callers pass
 * the time in.
 */
#include "kestro/gui/tasks/task.hpp"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro::tasks {
namespace {

// Indexed by the enum's value, so both must keep the same order.
constexpr std::array kStateTexts{"queued", "running", "cancelling", "done", "failed", "cancelled"};

std::string optional_text(std::optional<double> value) {
    if (!value) {
        return "None";
    }
    const std::string digits = format_shortest(*value);
    // A whole number gains ".0", so 1 reads "Some(1.0)".
    return fmt::format("Some({}{})", digits, std::isfinite(*value) && !digits.contains('.') ? ".0" : "");
}

}  // namespace

std::string_view state_text(TaskState state) {
    return kStateTexts.at(std::to_underlying(state));
}

void Task::set_state(TaskState new_state, double time, std::string note) {
    state = new_state;
    updated_at = time;
    history.push_back({std::string(state_text(state)), time, std::move(note)});
    if (is_final(state)) {
        finished_at = time;
    }
}

void Task::restart_progress(double time) {
    progress = indeterminate ? std::nullopt : std::optional(0.0);
    // A starting sample at zero lets the first gain already yield a rate.
    sample = indeterminate ? std::nullopt : std::optional(ProgressSample{0.0, time});
    rate.reset();
}

std::optional<double> Task::eta() const {
    // The rate test is negated so that NaN also gives no eta.
    if (is_final(state) || !progress || !rate || !(*rate > 0.0)) {
        return std::nullopt;
    }
    // With 0.62 done at 0.05 a second, 0.38 / 0.05 = 7.6 seconds remain.
    return *progress >= 1.0 ? 0.0 : (1.0 - *progress) / *rate;
}

std::string Task::display_text() const {
    return fmt::format("#{} {} {} progress={} attempt {}/{} eta={}", id, name, state_text(state),
                       optional_text(progress), attempt, max_attempts, optional_text(eta()));
}

Result<RetryPolicy> RetryPolicy::create(std::uint32_t max_attempts, double base, double factor) {
    if (max_attempts == 0) {
        return failure("max_attempts must be >= 1");
    }
    // Negated so that NaN is refused as well, as with the factor below.
    if (!(base >= 0.0)) {
        return failure("delays must be >= 0");
    }
    if (!(factor >= 1.0)) {
        return failure("factor must be >= 1");
    }
    return RetryPolicy{.max_attempts = max_attempts, .base = base, .factor = factor};
}

double RetryPolicy::delay_after(std::uint32_t attempt) const {
    // With base 0.5 and factor 2 the delays are 0.5, 1, 2 and so on, up to the cap.
    return min_skip_nan(base * std::pow(factor, attempt - 1.0), cap);
}

}  // namespace kestro::tasks
