/*
 * Remembers a variable's value, changes it, and puts the old state back on destruction.
 */
#include "kestro/testing/scoped_env.hpp"

#include <cstdlib>

#include "kestro/base/env.hpp"

namespace kestro::test {

ScopedEnv::ScopedEnv(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)), previous_(env_value(name_)) {
    assign(value);
}

ScopedEnv::~ScopedEnv() {
    assign(previous_);
}

void ScopedEnv::assign(const std::optional<std::string>& value) const {
    if (value) {
        setenv(name_.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

}  // namespace kestro::test
