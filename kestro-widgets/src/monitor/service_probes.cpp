/*
 * Finds out whether a service is up by looking for its process, asking systemctl about its unit,
 * or connecting to its port on the local machine. ServiceProbe::check picks the method from the
 * kind of target held, and each method returns a state with a short detail text. Unknown is kept
 * for answers that settle nothing, apart from a definite Down.
 */
#include <cerrno>

#include <netinet/in.h>
#include <sys/socket.h>

#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/overloaded.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/monitor/probes.hpp"

namespace kestro {
namespace {

using enum ServiceState;

constexpr timeval kConnectTimeout{.tv_sec = 0, .tv_usec = 200'000};

ServiceStatus check_unit(const std::string& name, const ProbeHost& host) {
    std::vector<std::string> argv{"systemctl", "is-active"};
    // Without the "--", systemctl would read a name such as "-x" as an option.
    if (name.starts_with('-')) {
        argv.emplace_back("--");
    }
    argv.push_back(name);
    const auto run = host.run(argv);
    if (!run) {
        return {Unknown, "no systemctl"};
    }
    std::string detail(trim(decode_utf8_lossy(run->output.stdout_text)));
    // The printed word decides, not the exit status. Anything else, such as "activating", stays
    // Unknown but is still shown as the detail.
    const ServiceState state = detail == "active" ? Up : detail == "inactive" || detail == "failed" ? Down : Unknown;
    return {state, std::move(detail)};
}

ServiceStatus check_port(std::uint16_t port) {
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const FileDescriptor connection(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // The time-out for sending also bounds connecting.
    if (setsockopt(connection.get(), SOL_SOCKET, SO_SNDTIMEO, &kConnectTimeout, sizeof kConnectTimeout) == 0 &&
        connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        return {Up, "open"};
    }
    // Only an active refusal proves that nothing listens; a time-out or a failed socket proves
    // neither state.
    return errno == ECONNREFUSED ? ServiceStatus{Down, "refused"} : ServiceStatus{Unknown, "unreachable"};
}

}  // namespace

std::string_view service_state_word(ServiceState state) {
    switch (state) {
        case Up: return "UP";
        case Down: return "DOWN";
        default: return "UNKNOWN";
    }
}

ServiceStatus ServiceProbe::check(const ProbeHost& host) const {
    const Overloaded probe{
        [&](const Process& process) {
            return process_running(process.name, host) ? ServiceStatus{Up, "running"}
                                                       : ServiceStatus{Down, "not running"};
        },
        [&](const Unit& unit) { return check_unit(unit.name, host); },
        [](const Port& port) { return check_port(port.number); },
    };
    return std::visit(probe, target);
}

}  // namespace kestro
