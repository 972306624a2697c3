// Changing the environment for the length of a test.
#pragma once

#include <optional>
#include <string>

namespace kestro::test {

/// Sets a variable, or unsets it when there is no value, until the scope ends.
class [[nodiscard]] ScopedEnv {
public:
    ScopedEnv(std::string name, const std::optional<std::string>& value);
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv();

private:
    void assign(const std::optional<std::string>& value) const;

    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace kestro::test
