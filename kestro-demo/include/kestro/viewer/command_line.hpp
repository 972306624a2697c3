// The viewer's command line. Arguments come without the program's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kestro/viewer/runner.hpp"

namespace kestro::viewer {

/// All of `kestro-demo`. Returns the exit code: 0, 1 for a failure at run time or 2 for a usage error.
int run_viewer(const std::vector<std::string>& args);

/// For a program that always shows the same widget. Unless common options are stored already, `args` may give
/// them, and --dark, --hold and --csv.
[[nodiscard]] Result<int> run_fixed_widget(WidgetRun run, const std::vector<std::string>& args);

std::string csv_error_text(std::string_view path, std::string_view error);

}  // namespace kestro::viewer
