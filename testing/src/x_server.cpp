#include "kestro/testing/x_server.hpp"

namespace kestro::test {
namespace {

std::vector<std::string> xvfb_command(const std::string& screen, const std::vector<std::string>& arguments) {
    // Without -noreset the server starts afresh, refusing connections meanwhile, whenever its last client leaves.
    std::vector<std::string> argv{"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

}  // namespace

XServer::XServer(const std::string& screen, const std::vector<std::string>& arguments)
    : process_(xvfb_command(screen, arguments)), display_("DISPLAY", ":" + process_.await_first_line()) {}

}  // namespace kestro::test
