// One number that moves from a start to an end along an easing curve.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/change_callback.hpp"
#include "kestro/gui/animation/animation.hpp"
#include "kestro/gui/animation/easing.hpp"

namespace kestro::animation {

inline constexpr std::string_view kDefaultEasing = "ease-out-cubic";

/// Its settings chain: `Tween(0, 10, 0.5).easing("linear").repeat(2).alternate(true)`.
class Tween final : public PausableAnimation {
public:
    /// `duration` is that of one cycle.
    Tween(double from, double to, double duration);

    ChangeCallback<double> on_update;
    ChangeCallback<> on_complete;
    ChangeCallback<> on_cancel;

    Tween& delay(double seconds);
    Tween& label(std::string text);
    /// A name that `parse_easing` takes.
    Tween& easing(std::string_view name);
    /// The number of cycles; none means forever.
    Tween& repeat(std::optional<std::uint32_t> count);
    /// Runs every second cycle backwards.
    Tween& alternate(bool enabled);

    const std::string& label() const { return label_; }
    const std::string& easing() const { return easing_; }
    double value() const { return value_; }

    /// 0..1 over all cycles, or within the current one when it repeats forever.
    double progress() const;

    void tick(double dt) override;
    void finish() override;
    void cancel(bool jump) override;

    /// The delay and all cycles.
    double duration() const override { return delay_ + cycles_duration(); }

    /// Runs once from the current value back to the start, by default in proportion to the progress so far.
    void reverse(std::optional<double> duration = std::nullopt);

    /// Runs once from the current value to a new end, without delay. A tween that is over becomes idle again.
    void retarget(double to, double duration, std::optional<std::string_view> easing_name = std::nullopt);

private:
    double cycles_duration() const;
    double end_value() const;
    double value_at(double time) const;
    void show(double value);

    double from_;
    double to_;
    double value_;
    double cycle_duration_;
    double delay_ = 0.0;
    std::optional<std::uint32_t> repeat_ = 1;
    bool alternate_ = false;
    Easing curve_ = nullptr;
    std::string easing_;
    std::string label_;
};

}  // namespace kestro::animation
