// Finding the touch screens and pens among the system's input devices.
#pragma once

#include <string>
#include <vector>

namespace kestro::touch {

/// The names of those that look like one, from a listing in the form of /proc/bus/input/devices. A file that
/// cannot be read lists none.
std::vector<std::string> scan_input_devices(const std::string& path);

}  // namespace kestro::touch
