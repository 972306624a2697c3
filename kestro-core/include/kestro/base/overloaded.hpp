// Visiting a variant with one lambda for each alternative.
#pragma once

namespace kestro {

template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

}  // namespace kestro
