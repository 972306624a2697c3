// A debugger's row of buttons.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>

#include "kestro/base/callback.hpp"
#include "kestro/widget/widget.hpp"

namespace kestro {

/// From left to right, which is also the order of the bits in the status mask.
enum class TransportButton { Run, Pause, StepOver, StepInto, StepOut, Stop, Restart, Settings };

inline constexpr std::size_t kTransportButtonCount = 8;

/// The debugger's state decides which buttons are enabled. It starts idle.
class DebugTransport : public Widget {
public:
    DebugTransport(std::string name, std::string base_name, const Rect& bounds);

    Archetype archetype() const override { return Archetype::DebugTransport; }
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override;
    bool mouse_move(int x, int y) override;
    bool key_press(NavKey /*key*/, std::optional<char> /*ch*/) override { return false; }

    std::uint32_t activation_count() const override { return activation_count_; }
    /// Repeats the button that was clicked last.
    void activate() override;

    void set_status(bool running, bool stopped, bool idle) override { set_debug_state(running, stopped, idle); }
    std::uint32_t status_mask() const override { return enabled_button_mask(); }
    void set_debug_state(bool running, bool stopped, bool idle);
    /// 0 while the widget is disabled.
    std::uint32_t enabled_button_mask() const;

    Callback<void(TransportButton)> on_press;

private:
    bool can_press(std::optional<TransportButton> button) const;
    void paint_button(Painter& painter, TransportButton button, const Rect& box) const;

    std::bitset<kTransportButtonCount> enabled_;
    std::uint32_t activation_count_ = 0;
    std::optional<TransportButton> hover_;
    std::optional<TransportButton> pressed_;
    std::optional<TransportButton> last_;
    bool stopped_ = false;
};

inline std::unique_ptr<DebugTransport> new_debug_transport(std::string name, std::string base_name,
                                                           const Rect& bounds) {
    return std::make_unique<DebugTransport>(std::move(name), std::move(base_name), bounds);
}

std::array<Rect, kTransportButtonCount> transport_button_rects(const DebugTransport& transport);
std::optional<TransportButton> transport_hit_test(const DebugTransport& transport, int x, int y);

}  // namespace kestro
