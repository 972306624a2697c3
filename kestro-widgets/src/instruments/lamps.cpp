/*
 * Paints the lamp looks: beacon, LED, panel lamp, RGB LED and stack light. Each one clears the box
 * to white, lays out its parts from the box's size, and draws them from back to front, with the
 * caption and outline last. Brightness becomes a factor in lamp_factor, and scale_color applies it
 * to a lamp's colour. Sizes have lower limits so that a small box still gets visible parts.
 */
#include <algorithm>
#include <array>

#include "kestro/paint/draw_text.hpp"

#include "instruments/looks.hpp"

namespace kestro::instruments {
namespace {

/// The share of its colour with which a lamp shines.
double lamp_factor(bool on, int brightness) {
    // Brightness is clamped to 0 to 100 first. While on, 0 gives 0.08, 50 gives 0.54 and 100 gives
    // the full colour; while off, the brightness plays no part.
    return on ? 0.08 + 0.92 * clamp_to(brightness, 0, 100) / 100 : 0.1;
}

Rgb scale_color(Rgb color, double factor) {
    // The round trip through the packed form reduces the channels to what that form holds before
    // they are scaled. A channel of 220 at a factor of 0.1 becomes 22.
    const Rgb bytes = Rgb::from_u32(color.to_u32());
    return {px(bytes.r * factor), px(bytes.g * factor), px(bytes.b * factor)};
}

Rgb lamp_color(Rgb color, const InstrumentSettings& settings) {
    return scale_color(color, lamp_factor(settings.on, settings.brightness));
}

int shorter_side(const Face& face) {
    return std::min(face.box.width, face.box.height);
}

void paint_highlight(const Face& face, const Reading& reading, Point center, int lens_radius, int radius) {
    // Half the radius up and to the left. For a lens radius of 40 the spot is about 28 from the
    // centre, so a highlight of radius 10 still ends inside the lens.
    const Point spot{center.x - lens_radius / 2, center.y - lens_radius / 2};
    face.fill_ellipse(circle_box(spot, radius), reading.colors.white_color);
}

/// A lens that has a highlight and a glow while it is on.
void paint_lens(const Face& face, const Reading& reading, Point center, int radius, int highlight_radius, Rgb color) {
    const Rgb lamp = lamp_color(color, reading.settings);
    face.fill_ellipse(circle_box(center, radius), lamp);
    if (reading.settings.on) {
        paint_highlight(face, reading, center, radius, highlight_radius);
        // The glow is a ring 4 pixels outside the lens and falls on whatever surrounds it, so the
        // housing has to be painted before this function is called.
        face.outline_ellipse(circle_box(center, radius + 4), lamp);
    }
}

void paint_caption_and_outline(const Face& face, const Reading& reading, int font_size, double rise) {
    // The rise is a design length from the bottom of the box to the caption's baseline.
    face.ui_text_centered(reading.caption, {face.center_x(), face.box.bottom() - face.sy(rise)},
                          proportional_font(font_size));
    face.outline_bounds();
}

/// One colour of the RGB LED or of the stack light.
struct Channel {
    std::string_view letter;
    Rgb color;
    bool on;
    int brightness;
};

void paint_swatch(const Face& face, const InstrumentColors& colors, const Rect& swatch, const Channel& channel) {
    // A channel that is off gets the plain dark colour and not a dimmed one, so the factor is only
    // needed for the lit state.
    face.fill(swatch,
              channel.on ? scale_color(channel.color, lamp_factor(true, channel.brightness)) : colors.dark_color);
    face.outline(swatch, colors.outline_color);
    // The text function takes its colour from a style, so this one borrows the face's font and
    // replaces the text colour with white.
    const Style light{.font_metrics = face.style.font_metrics, .text = colors.white_color.to_u32()};
    draw_text_centered_pt(face.painter, light, swatch.x, swatch.y, swatch.right(), swatch.bottom(), channel.letter, 14,
                          true);
}

void paint_tier(const Face& face, const InstrumentColors& colors, const Rect& tier, const Channel& channel) {
    // Unlike a swatch, a tier that is off keeps a tenth of its colour, so its hue can still be
    // told.
    face.fill(tier, scale_color(channel.color, lamp_factor(channel.on, channel.brightness)));
    face.outline(tier, colors.outline_color);
    face.ui_text_over(channel.letter, {tier.x, tier.y + tier.height / 2 + 8}, tier.width, fixed_font(34),
                      channel.on ? colors.white_color : Rgb{200, 200, 200});
}

}  // namespace

void paint_beacon(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const int radius = std::max(shorter_side(face) / 3, 10);
    // The layout is built from the bottom up: the plate first, then the dome 6 design units above
    // it. In a 720x480 box at the origin the radius is 160, the plate starts at 408 and the dome's
    // centre is at 242.
    const int plate_top = face.box.bottom() - face.sy(72);
    const Point dome{face.center_x(), plate_top - radius - face.sy(6)};
    const Rgb lamp = lamp_color(colors.beacon_color, reading.settings);

    face.fill(face.box, colors.white_color);
    face.fill({dome.x - face.sx(70), plate_top, face.sx(140), face.sy(28)}, colors.dark_color);
    face.fill_ellipse(circle_box(dome, radius), lamp);
    // The highlight is drawn whether or not the beacon is on, which differs from paint_lens.
    paint_highlight(face, reading, dome, radius, radius / 4);
    // Three rays to the upper right. The spread shifts both ends the same way, which keeps them
    // parallel at design size. They start inside the dome, but that part has the dome's own colour
    // and does not show.
    for (const int spread : {0, 6, -6}) {
        face.line({dome.x + radius / 2, dome.y - radius / 2 + spread},
                  {dome.x + radius + face.sx(40), dome.y - radius - face.sy(30 - spread)}, lamp);
    }
    face.ui_text_centered("FLASH 2 Hz", {dome.x, plate_top + face.sy(21)}, proportional_font(23), colors.white_color);
    paint_caption_and_outline(face, reading, 23, 8);
}

void paint_led(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const int radius = std::max(shorter_side(face) / 4, 8);
    const Point center{face.center_x(), face.center_y() - face.sy(16)};
    const Rect body = circle_box(center, radius + 8);
    // The leads end 44 design units above the bottom. When the body already reaches that far, they
    // keep a length of one pixel, so the height never becomes zero or negative.
    const int lead_length = std::max(face.box.bottom() - face.sy(44) - body.bottom(), 1);

    face.fill(face.box, colors.white_color);
    face.fill(body, colors.dark_color);
    // Each lead is 4 pixels wide, so they cover -10 to -6 and 6 to 10 and lie evenly about the
    // centre.
    for (const int offset : {-10, 6}) {
        face.fill({center.x + offset, body.bottom(), 4, lead_length}, colors.lead_color);
    }
    paint_lens(face, reading, center, radius, radius / 4, colors.led_lens_color);
    paint_caption_and_outline(face, reading, 39, 8);
}

void paint_panel_lamp(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    // With a shorter side of 200 the lens radius is 62, the bezel's 70 and the inner disc's 67.
    // The glow at 66 thus falls on the inner disc. The two limits keep the bezel wider than the
    // lens in a tiny box.
    const int lens_radius = std::max(shorter_side(face) / 2 - 38, 4);
    const int bezel_radius = std::max(shorter_side(face) / 2 - 30, 6);
    const Point center{face.center_x(), face.center_y() - face.sy(8)};

    face.fill(face.box, colors.white_color);
    face.fill_ellipse(circle_box(center, bezel_radius), colors.bezel_color);
    face.fill_ellipse(circle_box(center, bezel_radius - 3), colors.ring_color);
    paint_lens(face, reading, center, lens_radius, std::max(lens_radius / 4, 2), colors.lens_color);
    paint_caption_and_outline(face, reading, 24, 10);
}

void paint_rgb_status_led(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const InstrumentSettings& settings = reading.settings;
    const std::array channels{
        Channel{"R", colors.red_channel_color, settings.rgb_red_on, settings.brightness},
        Channel{"G", colors.green_channel_color, settings.rgb_green_on, settings.brightness},
        Channel{"B", colors.blue_channel_color, settings.rgb_blue_on, settings.brightness},
    };
    const int radius = std::max(shorter_side(face) / 4, 8);
    const Point center{face.center_x(), face.center_y() - face.sy(20)};
    // The lens counts as on as soon as one channel is. All three channels share a single
    // brightness.
    const double shine = lamp_factor(std::ranges::any_of(channels, &Channel::on), settings.brightness);

    face.fill(face.box, colors.white_color);
    face.fill(circle_box(center, radius + 8), colors.dark_color);
    face.fill_ellipse(circle_box(center, radius), scale_color({255, 255, 0}, shine));
    paint_highlight(face, reading, center, radius, radius / 4);
    // The height is scaled by sx as well, which keeps the swatches square when the box has other
    // proportions than the design.
    Rect swatch{center.x - face.sx(39), face.box.bottom() - face.sy(52), face.sx(24), face.sx(24)};
    for (const Channel& channel : channels) {
        paint_swatch(face, colors, swatch, channel);
        swatch.x += face.sx(28);
    }
    paint_caption_and_outline(face, reading, 23, 8);
}

void paint_stack_light(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const InstrumentSettings& settings = reading.settings;
    const std::array channels{
        Channel{"R", colors.stack_red_color, settings.stack_red_on, settings.red_brightness},
        Channel{"A", colors.stack_amber_color, settings.stack_amber_on, settings.amber_brightness},
        Channel{"G", colors.stack_green_color, settings.stack_green_on, settings.green_brightness},
    };
    const int cx = face.center_x();

    face.fill(face.box, colors.white_color);
    // Each tier gets a third of the height that is left after 80 pixels, but no less than 20. At a
    // height of 480 that is 133.
    Rect tier{cx - face.sx(70) / 2, face.box.y + 8, face.sx(70), std::max((face.box.height - 80) / 3, 20)};
    for (const Channel& channel : channels) {
        paint_tier(face, colors, tier, channel);
        tier.y += tier.height + 4;
    }
    const int base_top = face.box.bottom() - face.sy(48);
    // The loop has left tier.y 4 pixels below the last tier, which is where the pole begins. At a
    // height of 480 it runs from 419 to 432; if the tiers reach the base, one pixel remains.
    face.fill({cx - 4, tier.y, 8, std::max(base_top - tier.y, 1)}, colors.dark_color);
    face.fill({cx - face.sx(50), base_top, face.sx(100), face.sy(12)}, colors.dark_color);
    paint_caption_and_outline(face, reading, 23, 8);
}

}  // namespace kestro::instruments
