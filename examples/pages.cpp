// Saves a picture of every pilot kind and every demonstration page, painted through X11.
//
//     kestro-pages DIR [--theme NAME]
#include <functional>
#include <iostream>
#include <kestro/base/files.hpp>
#include <kestro/gallery/pilots.hpp>
#include <kestro/gui/accessibility/demo.hpp>
#include <kestro/gui/animation/demo.hpp>
#include <kestro/gui/binding/demo.hpp>
#include <kestro/gui/chart_interactions/demo.hpp>
#include <kestro/gui/clipboard/demo.hpp>
#include <kestro/gui/commands/demo.hpp>
#include <kestro/gui/docking/demo.hpp>
#include <kestro/gui/drag_drop/demo.hpp>
#include <kestro/gui/hidpi/demo.hpp>
#include <kestro/gui/i18n/demo.hpp>
#include <kestro/gui/media/demo.hpp>
#include <kestro/gui/printing/demo.hpp>
#include <kestro/gui/responsive/demo.hpp>
#include <kestro/gui/search/demo.hpp>
#include <kestro/gui/session/demo.hpp>
#include <kestro/gui/shortcuts/demo.hpp>
#include <kestro/gui/table_edit/demo.hpp>
#include <kestro/gui/tabs/demo.hpp>
#include <kestro/gui/tasks/demo.hpp>
#include <kestro/gui/toasts/demo.hpp>
#include <kestro/gui/touch/demo.hpp>
#include <kestro/gui/tray/demo.hpp>
#include <kestro/gui/validation/demo.hpp>
#include <kestro/gui/virtual_list/demo.hpp>
#include <kestro/options/screenshot_file.hpp>
#include <kestro/style/theme.hpp>
#include <kestro/x11/fonts.hpp>
#include <kestro/x11/x11_painter.hpp>
#include <string>
#include <vector>

namespace {

using namespace kestro;

// Renders a list of pictures one after another, each in an X11 window of its own, and writes what
// the server shows to a PNG file. `main` sets the theme first, because `save` reads the current
// palette for each picture. `save_all` opens one connection and one font, which all pictures
// share, and stops at the first failure. The margin is left on all four sides of a picture.
constexpr int kMargin = 10;

// The name serves as the window title and as the file name before ".png", so two pictures with the
// same name would overwrite each other. Width and height leave out the margin.
struct Picture {
    std::string name;
    std::function<void(Painter&, const PanelPalette&, const Rect&)> paint;
    int width = 720;
    int height = 480;
};

// The pages come first, with the default size unless a row gives its own, and the pilot kinds
// follow with their own sizes.
std::vector<Picture> pictures() {
    std::vector<Picture> all{
        {"accessibility", accessibility::accessibility_page},
        {"animations", animation::animations_page},
        {"async_tasks", tasks::async_tasks_page},
        {"chart_interactions", chart_interactions::chart_interactions_page},
        {"clipboard", clipboard::clipboard_page},
        {"command_palette", commands::command_palette_page},
        {"data_binding", binding::data_binding_page},
        {"docking", docking::docking_page},
        {"drag_drop", drag_drop::drag_drop_page},
        {"hidpi", hidpi::hidpi_page},
        {"i18n", i18n::i18n_page},
        {"image_preview", media::image_preview_page},
        {"printing", printing::printing_page},
        {"responsive", responsive::responsive_page},
        {"search_filter", search::search_filter_page},
        {"session", session::session_page},
        {"shortcuts", shortcuts::shortcuts_page},
        {"table_edit", table_edit::table_edit_page},
        {"tabs", tabs::tabs_page},
        {"thumbnail_grid", media::thumbnail_grid_page},
        {"touch", touch::touch_page},
        {"tray", tray::tray_page},
        {"undo_toast", toasts::undo_toast_page},
        {"validation", validation::validation_page},
        {"video_player", media::video_player_page},
        {"virtual_list", virtual_list::virtual_list_page},
    };
    for (const PilotKind& kind : pilot_kinds()) {
        // The closure keeps a reference to `kind` and runs after this function has returned, so
        // the table behind `pilot_kinds()` must outlive the list.
        const auto paint = [&kind](Painter& painter, const PanelPalette& palette, const Rect& bounds) {
            draw_pilot(kind.class_name, {}, painter, palette, bounds);
        };
        all.push_back({std::string(kind.class_name), paint, static_cast<int>(kind.default_width),
                       static_cast<int>(kind.default_height)});
    }
    return all;
}

Result<> save(X11Backend& backend, XId font, const Picture& picture, const std::string& path) {
    // The default 720 by 480 picture gets a window of 740 by 500 and is painted from (10, 10).
    const Rect area{0, 0, picture.width + 2 * kMargin, picture.height + 2 * kMargin};
    // The event mask is 0, because nothing here waits for input: the picture is painted once and
    // read back.
    const Result<WindowIds> ids = create_window(backend, area, picture.name, 0);
    if (!ids) {
        return failure(ids.error());
    }
    X11Window window(backend, *ids, font);
    X11Painter painter(window);
    const PanelPalette palette = current_panel_palette();
    window.clear(palette.background, area.width, area.height);
    picture.paint(painter, palette, {kMargin, kMargin, picture.width, picture.height});
    // Sends the drawing requests on their way before the window's content is read back.
    window.flush();

    const Result<RgbImage> image = capture_window(backend, window.id(), area);
    return image ? write_png(path, *image) : failure(image.error());
}

Result<> save_all(const std::string& folder) {
    Result<X11Backend> backend = X11Backend::connect();
    // A failed connection is carried over into `font`, so the one test below covers both steps.
    const Result<XId> font = backend ? open_default_font(*backend) : failure(backend.error());
    if (!font) {
        return failure(font.error());
    }
    for (const Picture& picture : pictures()) {
        const std::string path = folder + "/" + picture.name + ".png";
        const Result<> made = create_parents(path);
        // If the folders could not be made, that error takes the place of the save's result and
        // `save` is not called. Files written before a failure stay.
        if (const Result<> saved = made ? save(*backend, *font, picture, path) : made; !saved) {
            return failure(path + ": " + saved.error());
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // `theme` is null both without the option and for an unknown name. In the second case there
    // are three arguments, so the test for exactly one fails and the usage text appears with the
    // list of themes.
    const Theme* theme = args.size() == 3 && args[1] == "--theme" ? find_theme(args[2]) : nullptr;
    if (theme) {
        set_current_theme(*theme);
    } else if (args.size() != 1 || args[0].starts_with('-')) {
        std::cerr << "usage: kestro-pages DIR [--theme NAME]\n" << theme_list_text();
        return 2;
    }
    const Result<> saved = save_all(args[0]);
    if (!saved) {
        std::cerr << "kestro-pages: " << saved.error() << '\n';
    }
    return saved ? 0 : 1;
}
