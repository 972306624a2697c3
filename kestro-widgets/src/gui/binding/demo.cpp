/*
 * Draws the data binding demo card from observables that live only for one call. Its Celsius value
 * is changed between two drawn lines, so the same reading lambda gives 20 C = 68 F first and 25 C
 * = 77 F afterwards; moving the set would change what those lines show.
 */
#include "kestro/gui/binding/demo.hpp"

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/binding/computed.hpp"

namespace kestro::binding {
namespace {

constexpr int kLineStep = 22;

std::string name_line() {
    const Observable<std::string> name("Ada");
    name.add_validator([](const std::string& value) {
        // A returned message means refusal and an empty optional means acceptance. A name made of
        // spaces trims to nothing and is refused.
        return trim(value).empty() ? std::optional<std::string>("is required") : std::nullopt;
    });
    return fmt::format("name = {} valid={}", quote(name.get()), name.is_valid());
}

std::string list_line() {
    const ObservableList list({"alpha", "beta", "gamma"});
    return "list = " + quote_list(list.get());
}

}  // namespace

void data_binding_page(Painter& painter, const PanelPalette& palette, const Rect& rect) {
    const Observable<double> celsius(20.0);
    // The formula reads celsius by reference, so celsius is declared first and is destroyed last.
    const Computed<double> fahrenheit({Dependency::of(celsius)}, [&] { return celsius.get() * 9.0 / 5.0 + 32.0; });
    const auto reading = [&] {
        return fmt::format("{} C = {} F", format_fixed(celsius.get(), 0), format_fixed(fahrenheit.get(), 0));
    };

    const int top = draw_card(painter, palette, rect, "11 Data binding", "observable/computed/batch, bound fields");
    const auto draw_line = [&](int line, std::string_view text, Rgb color) {
        draw_list_row(painter, palette, rect, top + line * kLineStep, text, color, line == 0);
    };
    draw_line(0, name_line(), palette.text);
    draw_line(1, reading() + " (computed)", palette.text);
    draw_line(2, list_line(), palette.text);
    celsius.set(25.0);
    draw_line(3, "after set: " + reading(), palette.accent);
    draw_line(4, "batch coalesces; loops capped at 100", palette.text_muted);
}

}  // namespace kestro::binding
