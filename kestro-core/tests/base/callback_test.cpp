/*
 * Checks that a callback may clear its own slot while it runs, and that scope guards do their work
 * when a failed requirement unwinds.
 */
#include "kestro/base/callback.hpp"

#include <string>

#include <gtest/gtest.h>

#include "kestro/base/scope_guard.hpp"
#include "kestro/testing/misuse_message.hpp"

namespace kestro {
namespace {

TEST(Callback, OutlivesBeingClearedWhileItRuns) {
    Callback<std::string()> slot;
    slot = [&slot, captured = std::string(100, 'x')] {
        // The captured text is read after this, so the closure must outlive its slot being
        // emptied.
        slot = nullptr;
        return captured;
    };
    EXPECT_EQ(slot(), std::string(100, 'x'));
    EXPECT_FALSE(slot);
    EXPECT_EQ(test::misuse_message(slot), "an empty callback has no result");
}

TEST(ScopeGuard, RunsWhenMisuseUnwinds) {
    int depth = 0;
    bool cleaned = false;
    const auto message = test::misuse_message([&] {
        const ScopedValue inside(depth, 1);
        const ScopeGuard clean([&] { cleaned = true; });
        // depth is 1 here, so the requirement fails and both guards unwind.
        require(depth == 0, "depth must be 0");
    });
    EXPECT_EQ(message, "depth must be 0");
    EXPECT_EQ(depth, 0);
    EXPECT_TRUE(cleaned);
}

}  // namespace
}  // namespace kestro
