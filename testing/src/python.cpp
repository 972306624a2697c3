/*
 * Runs a script in a separate Python process and hands back what it printed.
 */
#include "kestro/testing/python.hpp"

#include <stdexcept>

#include "kestro/base/process.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro::test {

std::string run_python(std::string_view script, std::string_view input) {
    const TempDir dir;
    // The two paths arrive as $0 and $1, so the shell does not parse them as code; exec makes the
    // exit code Python's own.
    const auto run = capture_process({"sh", "-c", R"(exec /usr/bin/python3 -I -X utf8 "$0" <"$1")",
                                      dir.write("judge.py", script), dir.write("input", input)});
    if (!run || run->output.code != 0) {
        throw std::runtime_error("python failed: " + (run ? run->output.stderr_text : run.error()));
    }
    return run->output.stdout_text;
}

}  // namespace kestro::test
