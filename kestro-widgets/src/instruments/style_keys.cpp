/*
 * Lets an instrument be styled through text keys. The colour, integer and boolean setters look a
 * key up in constant tables, whose rows pair it with pointers to members of the colours or the
 * settings, and write the value through such a pointer. Floating-point values go through set_value
 * instead. An unknown key changes nothing and returns false, so the caller can tell whether it was
 * taken.
 */
#include <algorithm>
#include <limits>

#include "kestro/base/numbers.hpp"
#include "kestro/instruments/instrument.hpp"

namespace kestro {
namespace {

using Colors = InstrumentColors;
using Settings = InstrumentSettings;

// Several keys may lead to one field, as the three outline keys do, and one key may have several
// rows told apart by look_prefix.
struct ColorKey {
    std::string_view key;
    Rgb Colors::* field;
    // An empty prefix fits any base name, so a row with a prefix must stand before the plain row
    // of the same key. On a name that begins with Seg16, lit-color sets seg16_lit_color; on one
    // with neither Seg prefix it falls through to lit_color.
    std::string_view look_prefix{};  ///< the row holds only for base names that begin with it
};

struct IntKey {
    std::string_view key;
    int Settings::* field;
    // The upper limit; the lower one is 0 for every key.
    int max;
};

// The same key can write to different fields, depending on whether the widget is a stack light.
struct BoolKey {
    std::string_view key;
    bool Settings::* stack_light_field;
    bool Settings::* field;
};

// clang-format off
/// The first row that fits is taken.
constexpr ColorKey kColorKeys[]{
    {"lens-color", &Colors::led_lens_color, "Led"},
    {"dim-color", &Colors::seg16_dim_color, "Seg16"},
    {"lit-color", &Colors::seg16_lit_color, "Seg16"},
    {"dim-color", &Colors::seg14_dim_color, "Seg14"},
    {"lit-color", &Colors::seg14_lit_color, "Seg14"},
    {"white-color", &Colors::white_color},
    {"face-color", &Colors::face_color},
    {"ink-color", &Colors::ink_color},
    {"red-color", &Colors::red_color},
    {"amber-color", &Colors::amber_color},
    {"green-color", &Colors::green_color},
    {"blue-color", &Colors::blue_color},
    {"dark-color", &Colors::dark_color},
    {"lead-color", &Colors::lead_color},
    {"bezel-color", &Colors::bezel_color},
    {"ring-color", &Colors::ring_color},
    {"outline-color", &Colors::outline_color},
    {"tier-outline-color", &Colors::outline_color},
    {"swatch-outline-color", &Colors::outline_color},
    {"panel-color", &Colors::panel_color},
    {"tick-color", &Colors::tick_color},
    {"needle-color", &Colors::needle_color},
    {"pale-color", &Colors::pale_color},
    {"fill-color", &Colors::fill_color},
    {"grid-color", &Colors::grid_color},
    {"hover-color", &Colors::hover_color},
    {"beacon-color", &Colors::beacon_color},
    {"steel-color", &Colors::steel_color},
    {"surface-color", &Colors::surface_color},
    {"seg-bg-color", &Colors::seg_bg_color},
    {"seg-bezel-color", &Colors::seg_bezel_color},
    {"label-color", &Colors::label_color},
    {"seg-label-color", &Colors::label_color},
    {"lit-color", &Colors::lit_color},
    {"dim-color", &Colors::dim_color},
    {"segment-on-color", &Colors::segment_on_color},
    {"segment-off-color", &Colors::segment_off_color},
    {"lens-color", &Colors::lens_color},
    {"stack-red-color", &Colors::stack_red_color},
    {"stack-amber-color", &Colors::stack_amber_color},
    {"stack-green-color", &Colors::stack_green_color},
    {"red-channel-color", &Colors::red_channel_color},
    {"green-channel-color", &Colors::green_channel_color},
    {"blue-channel-color", &Colors::blue_channel_color},
};

// Both line widths have the largest int as their limit, so just the lower bound of 0 affects them.
constexpr IntKey kIntKeys[]{
    {"brightness", &Settings::brightness, 100},
    {"red-brightness", &Settings::red_brightness, 100},
    {"amber-brightness", &Settings::amber_brightness, 100},
    {"green-brightness", &Settings::green_brightness, 100},
    {"decimal-places", &Settings::decimal_places, 2},
    {"needle-line-width", &Settings::needle_line_width, std::numeric_limits<int>::max()},
    {"marker-line-width", &Settings::marker_line_width, std::numeric_limits<int>::max()},
};

/// Every row that fits is taken.
constexpr BoolKey kBoolKeys[]{
    {"on", &Settings::on, &Settings::on},
    {"red-on", &Settings::stack_red_on, &Settings::rgb_red_on},
    {"amber-on", &Settings::stack_amber_on, &Settings::stack_amber_on},
    {"green-on", &Settings::stack_green_on, &Settings::rgb_green_on},
    {"blue-on", &Settings::rgb_blue_on, &Settings::rgb_blue_on},
    {"all-on", &Settings::stack_red_on, &Settings::rgb_red_on},
    {"all-on", &Settings::stack_green_on, &Settings::rgb_green_on},
    {"all-on", &Settings::stack_amber_on, &Settings::rgb_blue_on},
};
// clang-format on

}  // namespace

bool InstrumentWidget::set_color_property(std::string_view key, Rgb color) {
    const auto* row = std::ranges::find_if(kColorKeys, [&](const ColorKey& candidate) {
        return candidate.key == key && base_name().starts_with(candidate.look_prefix);
    });
    if (row == std::end(kColorKeys)) {
        return false;
    }
    // The arrow binds tighter than the member-pointer operator, so the row's pointer is read first
    // and then applied to colors_.
    colors_.*row->field = color;
    return true;
}

bool InstrumentWidget::set_float_property(std::string_view key, double value) {
    if (key != "value" && key != "level") {
        return false;
    }
    set_value(value);
    return true;
}

bool InstrumentWidget::set_int_property(std::string_view key, int value) {
    const auto* row = std::ranges::find(kIntKeys, key, &IntKey::key);
    if (row == std::end(kIntKeys)) {
        return false;
    }
    // A value out of range is clamped, not refused: a brightness of 150 is stored as 100 and -5 as
    // 0, and the result is still true.
    settings_.*row->field = clamp_to(value, 0, row->max);
    return true;
}

bool InstrumentWidget::set_bool_property(std::string_view key, bool value) {
    bool known = false;
    // There is no early exit, since all-on has three rows. On a StackLight they switch stack red,
    // green and amber, elsewhere the red, green and blue of the RGB settings.
    for (const BoolKey& row : kBoolKeys) {
        if (row.key == key) {
            settings_.*(base_name() == "StackLight" ? row.stack_light_field : row.field) = value;
            known = true;
        }
    }
    return known;
}

}  // namespace kestro
