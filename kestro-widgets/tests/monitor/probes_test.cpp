/*
 * Checks the metric history, the unit formatting and the probes for load, processes, ports and
 * systemd units. The probes take a host that supplies the proc folder and the command runner, so
 * most cases feed them files and answers made here. One test uses the real machine, and needs a
 * Linux /proc and a loopback interface.
 */
#include "kestro/monitor/probes.hpp"

#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include "kestro/base/file_descriptor.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/monitor/history.hpp"
#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro {
namespace {

using enum ServiceState;

TEST(MetricHistory, IsBoundedAndSkipsNaN) {
    MetricHistory history("", {});
    EXPECT_FALSE(history.summary());
    for (int i = 0; i <= 240; ++i) {
        history.push(i);
    }
    // 241 values went in and 240 are kept, so 0 is gone and the mean of 1 to 240 is 120.5.
    EXPECT_EQ(history.mean(), 120.5);
    history.push(kNaN);
    // The NaN takes a place and pushes out 1, but is itself left out of the figures. The minimum
    // is therefore 2.
    EXPECT_EQ(std::pair(history.min(), history.max()), std::pair(2.0, 240.0));
}

TEST(MetricTexts, ChooseTheirUnits) {
    EXPECT_EQ(format_elapsed(86'399), "23:59:59");
    // From one day up the seconds are dropped: 90,061 is 86,400 + 3,661.
    EXPECT_EQ(format_elapsed(90'061), "1d 01:01");
    // The unit is chosen before rounding, so 1023.96 stays in KB/s though it prints as 1024.0.
    EXPECT_EQ(format_rate(1023.96), "1024.0 KB/s");
    EXPECT_EQ(format_rate(-2048), "-2.00 MB/s");
    EXPECT_EQ(format_bytes(512), "512 B");
    // TB is the largest unit, so 2 to the power 51 prints as 2048 of them.
    EXPECT_EQ(format_bytes(0x1p51), "2048.00 TB");
}

TEST(Probes, ReadAProcFolderAndSkipMalformedEntries) {
    const test::TempDir proc;
    const ProbeHost host{.proc_root = proc.path()};
    EXPECT_FALSE(read_load_info(host));
    // These follow the command name in a stat line. 3000 and 2000 are user and system ticks, and
    // 10000 is the start time in ticks after boot.
    const std::string fields = " S 1 2 3 4 5 6 7 8 9 10 3000 2000 13 14 15 16 17 18 10000 20\n";
    proc.write("uptime", "200.9 1\n");
    proc.write("loadavg", "0.5 1.5 2.5 1/2 3\n");
    // The name contains brackets itself, so it must be cut at the last closing one.
    proc.write("7/stat", "7 ((sd-pam))" + fields);
    proc.write("7/status", "Name: x\nVmRSS:\t 2048 kB\n");
    proc.write("7/comm", "(sd-pam)\n");
    proc.write("8/stat", "8 )x(" + fields);
    proc.write("9/stat", "9 (x)");
    // self names a process already listed by number, so reading it would list it twice.
    proc.write("self/stat", "7 (x)" + fields);

    const auto rows = scan_processes(12, host);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(std::tuple(rows[0].name, rows[0].pid, rows[0].mem), std::tuple("(sd-pam)", 7U, 2.0));
    // At 100 ticks a second, 5000 ticks are 50 s of work. The process started 100 s after boot and
    // is 200.9 - 100 = 100.9 s old, so it shows about 49.6 %.
    EXPECT_NEAR(rows[0].cpu, 50 / 100.9 * 100, 1e-9);
    EXPECT_EQ(read_load_info(host).value().load15, 2.5);
    EXPECT_EQ(read_load_info(host).value().uptime_secs, 200U);
    EXPECT_TRUE(process_running("(sd-pam)", host));
    EXPECT_FALSE(process_running("x", host));
}

TEST(Probes, SeeThisMachine) {
    EXPECT_TRUE(read_load_info());
    EXPECT_EQ(scan_processes(1).size(), 1U);
    // Holds only while a process called test-monitor runs, as the test program does when built
    // under that name.
    EXPECT_EQ(ServiceProbe{ServiceProbe::Process{"test-monitor"}}.check(), (ServiceStatus{Up, "running"}));

    const FileDescriptor server(socket(AF_INET, SOCK_STREAM, 0));
    // The port is left at 0, so the kernel picks a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(server.get(), reinterpret_cast<sockaddr*>(&address), &size);
    const ServiceProbe port{ServiceProbe::Port{ntohs(address.sin_port)}};
    // A bound socket that does not listen refuses connections, while the bind keeps other programs
    // off the port.
    EXPECT_EQ(port.check(), (ServiceStatus{Down, "refused"}));
    listen(server.get(), 1);
    EXPECT_EQ(port.check(), (ServiceStatus{Up, "open"}));
}

TEST(Probes, AskSystemctlWithoutLettingANameBecomeAnOption) {
    const ServiceProbe unit{ServiceProbe::Unit{"-Hhost"}};
    for (const auto& [answer, state] : {std::pair{"active", Up}, {"failed", Down}, {"activating", Unknown}}) {
        const ProbeHost host{.run = [&](const std::vector<std::string>& argv) {
            // The -- ends the options, so systemctl takes a name starting with a dash as a unit.
            EXPECT_EQ(argv, (std::vector<std::string>{"systemctl", "is-active", "--", "-Hhost"}));
            // The same 3 comes with active too, so the printed word decides and its newline is
            // trimmed.
            return CapturedProcess{{std::string(answer) + "\n", 3, ""}};
        }};
        EXPECT_EQ(unit.check(host), (ServiceStatus{state, answer}));
    }
    const test::ScopedEnv no_tools("PATH", "/nonexistent");
    EXPECT_EQ(unit.check(), (ServiceStatus{Unknown, "no systemctl"}));
}

}  // namespace
}  // namespace kestro
