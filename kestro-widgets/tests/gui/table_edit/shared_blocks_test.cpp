/*
 * Compares a block-based sequence that shares storage between copies with plain vectors. Random
 * edits run on both side by side while earlier copies are kept, and those copies must still hold
 * their old contents at the end. A second test counts calls to show that mapping does the work for
 * a shared block only once.
 */
#include "kestro/gui/table_edit/shared_blocks.hpp"

#include <random>

#include <gtest/gtest.h>

namespace kestro::table_edit {
namespace {

std::vector<int> contents(const SharedBlocks<int>& blocks) {
    std::vector<int> items;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        items.push_back(blocks[i]);
    }
    // Reads the items by index and as a whole vector, so that the two ways of access also check
    // each other.
    EXPECT_EQ(blocks.to_vector(), items);
    return items;
}

// Random edits of one sequence, each step kept as a copy, checked against plain vectors: a copy never sees a later
// change, across block splits and removals.
TEST(SharedBlocks, BehavesAsAVectorWhoseCopiesStayAsTheyWere) {
    // The fixed seed gives the same edits on each run, so a failing step can be reproduced.
    std::mt19937 random(7);
    std::vector<int> plain(1500);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<int>(i);
    }
    SharedBlocks<int> blocks(plain);
    std::vector<std::pair<SharedBlocks<int>, std::vector<int>>> steps;
    for (int step = 0; step < 4000; ++step) {
        steps.emplace_back(blocks, plain);
        const std::size_t at = plain.empty() ? 0 : random() % plain.size();
        // An empty sequence has nothing to set or erase, so it gets an insert at 0. Otherwise the
        // position is below the size, and adding at the very end is left to push_back.
        switch (plain.empty() ? 1 : random() % 4) {
            case 0:
                blocks.set(at, -step);
                plain[at] = -step;
                break;
            case 1:
                blocks.insert(at, step);
                plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), step);
                break;
            case 2:
                blocks.erase(at);
                plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            default: blocks.push_back(step); plain.push_back(step);
        }
    }
    EXPECT_EQ(contents(blocks), plain);
    // Checking every 97th copy compares 42 of the 4000, spread over the whole run, at a fraction
    // of the cost.
    for (std::size_t i = 0; i < steps.size(); i += 97) {
        EXPECT_EQ(contents(steps[i].first), steps[i].second) << "step " << i;
    }
}

TEST(SharedBlocks, MapsSharedBlocksOnceAndEmptiesCleanly) {
    SharedBlocks<int> first(std::vector<int>(2000, 1));
    SharedBlocks<int> second = first;
    second.set(1999, 5);
    int calls = 0;
    SharedBlocks<int>::MapMemo memo;
    const auto doubled = [&](int item) {
        ++calls;
        return item * 2;
    };
    first.map(doubled, memo);
    second.map(doubled, memo);
    // With blocks of 512, 2000 items make three full blocks and one of 464. Only that last block
    // differs, so the calls come to 2000 + 464 = 2464.
    EXPECT_EQ(calls, 2000 + 2000 % 512) << "the block that differs is mapped twice";
    EXPECT_EQ(first[1999], 2);
    EXPECT_EQ(second[1999], 10);

    SharedBlocks<int> single;
    single.push_back(3);
    single.erase(0);
    EXPECT_TRUE(single.empty());
    // Inserting at 0 must work again after the only item was erased.
    single.insert(0, 4);
    EXPECT_EQ(contents(single), std::vector<int>{4});
}

}  // namespace
}  // namespace kestro::table_edit
