/*
 * Raises every reported misuse as an exception that carries the rule's text.
 */
#include "kestro/base/misuse.hpp"

#include <string>

namespace kestro {

void misuse(std::string_view rule) {
    throw Misuse(std::string(rule));
}

}  // namespace kestro
