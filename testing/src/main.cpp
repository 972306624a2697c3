/*
 * Runs the tests with desktop settings removed from the environment and HOME pointing to a
 * temporary folder.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace {

// No test may reach the user's display or session bus, or be swayed by the user's settings.
void forget_the_desktop() {
    std::vector<std::string> names{"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view setting = *entry;
        if (setting.starts_with("VELTRANO_") || setting.starts_with("GDK_") || setting.starts_with("XDG_")) {
            names.emplace_back(setting.substr(0, setting.find('=')));
        }
    }
    // Done after the walk, because unsetenv changes the environ array that the loop above reads.
    for (const std::string& name : names) {
        unsetenv(name.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    forget_the_desktop();
    // Declared before private_home, so that HOME is restored before the folder is removed.
    const kestro::test::TempDir home;
    const kestro::test::ScopedEnv private_home("HOME", home.path());
    return RUN_ALL_TESTS();
}
