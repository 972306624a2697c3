#include "kestro/gui/shortcuts/binding.hpp"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "kestro/base/text.hpp"

namespace kestro::shortcuts {

std::string ConflictError::message() const {
    return fmt::format("{} in scope {} already bound to {}", chord.text(), scope, join(command_ids, ", "));
}

std::vector<ConflictError> conflicts_involving(const std::vector<ConflictError>& conflicts, std::string_view command) {
    std::vector<ConflictError> involving;
    std::ranges::copy_if(conflicts, std::back_inserter(involving), [&](const ConflictError& conflict) {
        return std::ranges::find(conflict.command_ids, command) != conflict.command_ids.end();
    });
    return involving;
}

std::string BindError::message() const {
    return conflict() != nullptr ? conflict()->message() : std::get<std::string>(cause);
}

}  // namespace kestro::shortcuts
