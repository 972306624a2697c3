// An X server of a test's own.
#pragma once

#include <string>
#include <vector>

#include "kestro/testing/background_process.hpp"
#include "kestro/testing/scoped_env.hpp"

namespace kestro::test {

/// Xvfb on a free display. `DISPLAY` names it for as long as the object lives.
class XServer {
public:
    /// `screen` is WIDTHxHEIGHTxDEPTH; `arguments` go to Xvfb as they are.
    explicit XServer(const std::string& screen = "1280x1024x24", const std::vector<std::string>& arguments = {});

    /// Its clients lose their connection.
    void stop() { process_.stop(); }

private:
    BackgroundProcess process_;
    ScopedEnv display_;
};

}  // namespace kestro::test
