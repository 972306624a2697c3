// Handing notifications to the desktop's service. It links no bus library: each call runs a tool and waits for it.
#pragma once

#include <chrono>

#include "kestro/base/env.hpp"
#include "kestro/base/process.hpp"
#include "kestro/gui/tray/bus_calls.hpp"

namespace kestro::tray {

/// Whether a service is on the session bus, and how that is known.
struct NotifierProbe {
    std::string reason;
    std::string probe_tool;  ///< empty when no call could be made
    std::map<std::string, std::string> facts;
    bool available = false;

    std::string status_line() const;
};

struct DeliveryStatus {
    std::string status;  ///< "delivered", "unavailable" or "error"
    std::string detail;
    Argv argv;  ///< also when it was not run
    std::uint32_t server_id = 0;

    bool delivered() const { return status == "delivered"; }
};

std::string delivery_line(const DeliveryStatus& delivery);

/// `run_command`, but a bus call gets `kBusCallTimeLimit`: a service that owns its name and never answers would
/// otherwise hold the caller until the bus itself gives up.
CommandOutput run_bus_command(const std::vector<std::string>& argv);
inline constexpr std::chrono::milliseconds kBusCallTimeLimit{5000};

class FreedesktopAdapter {
public:
    /// `env` is asked for PATH and the bus address; the tools still inherit the process's environment.
    explicit FreedesktopAdapter(std::string app_name, CommandRunner runner = run_bus_command,
                                EnvGetter env = env_value);

    /// Stores the server's id in a notification that was delivered.
    DeliveryStatus send(Notification& notification, bool check_service);
    /// The first answer is kept until a refresh.
    NotifierProbe probe(bool refresh);
    bool which(std::string_view program) const;

    Argv notify_argv(const Notification& notification) const;
    static Argv close_argv(std::uint32_t server_id);
    static Argv capabilities_argv();

    std::string tool = "gdbus";  ///< or "dbus-send", which is used where it is installed and can carry the actions

private:
    NotifierProbe probe_anew() const;

    std::string app_name_;
    CommandRunner runner_;
    EnvGetter env_;
    std::optional<NotifierProbe> probe_cache_;
};

/// Looks for a tray on the desktop. It only reports: `available` is always false.
NotifierProbe probe_status_notifier(const CommandRunner& runner = run_bus_command, const EnvGetter& env = env_value);

/// Whether `search_path_list` finds the program.
bool find_in_path_list(std::string_view name, std::string_view list);

}  // namespace kestro::tray
