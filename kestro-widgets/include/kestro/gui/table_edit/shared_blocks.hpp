// A sequence whose copies share its storage in blocks: a copy costs a pointer for each block, and a change to one
// item copies only the block that holds it. The table's undo history keeps a copy of the rows for every step.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kestro::table_edit {

template <typename T>
class SharedBlocks {
    using Block = std::vector<T>;

public:
    /// The blocks that a `map` made, by the block they were made from, which it keeps alive so that its address is
    /// not taken again: what was shared stays shared.
    using MapMemo = std::unordered_map<const Block*, std::pair<std::shared_ptr<Block>, std::shared_ptr<Block>>>;

    SharedBlocks() = default;
    explicit SharedBlocks(std::vector<T> items) { assign(std::move(items)); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    const T& operator[](std::size_t index) const {
        const std::size_t block = block_of(index);
        return (*blocks_[block])[index - starts_[block]];
    }

    void set(std::size_t index, T item) {
        const std::size_t block = block_of(index);
        own(block)[index - starts_[block]] = std::move(item);
    }

    void push_back(T item) { insert(size_, std::move(item)); }

    /// `index` may be the size.
    void insert(std::size_t index, T item) {
        if (blocks_.empty()) {
            blocks_.push_back(std::make_shared<Block>());
            starts_.push_back(0);
        }
        const std::size_t block = index == size_ ? blocks_.size() - 1 : block_of(index);
        Block& items = own(block);
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(index - starts_[block]), std::move(item));
        if (items.size() >= 2 * kBlockSize) {
            auto tail = std::make_shared<Block>(std::make_move_iterator(items.begin() + kBlockSize),
                                                std::make_move_iterator(items.end()));
            items.resize(kBlockSize);
            blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(tail));
            starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(block) + 1, 0);
        }
        ++size_;
        renumber(block);
    }

    void erase(std::size_t index) {
        const std::size_t block = block_of(index);
        Block& items = own(block);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index - starts_[block]));
        if (items.empty()) {
            blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
            starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(block));
        }
        --size_;
        renumber(block);
    }

    void assign(std::vector<T> items) {
        blocks_.clear();
        starts_.clear();
        size_ = items.size();
        for (std::size_t start = 0; start < items.size(); start += kBlockSize) {
            const auto first = items.begin() + static_cast<std::ptrdiff_t>(start);
            const auto last = items.begin() + static_cast<std::ptrdiff_t>(std::min(start + kBlockSize, items.size()));
            blocks_.push_back(std::make_shared<Block>(std::make_move_iterator(first), std::make_move_iterator(last)));
            starts_.push_back(start);
        }
    }

    std::vector<T> to_vector() const {
        std::vector<T> items;
        items.reserve(size_);
        for_each([&](const T& item) { items.push_back(item); });
        return items;
    }

    template <typename Visit>
    void for_each(Visit visit) const {
        for (const std::shared_ptr<Block>& block : blocks_) {
            std::ranges::for_each(*block, visit);
        }
    }

    /// Replaces every item by `change(item)`.
    template <typename Change>
    void map(Change change, MapMemo& memo) {
        for (std::shared_ptr<Block>& block : blocks_) {
            auto& [original, mapped] = memo[block.get()];
            if (!mapped) {
                original = block;
                mapped = std::make_shared<Block>();
                mapped->reserve(block->size());
                for (const T& item : *block) {
                    mapped->push_back(change(item));
                }
            }
            block = mapped;
        }
    }

private:
    static constexpr std::size_t kBlockSize = 512;

    std::size_t block_of(std::size_t index) const {
        return static_cast<std::size_t>(std::ranges::upper_bound(starts_, index) - starts_.begin()) - 1;
    }

    Block& own(std::size_t block) {
        if (blocks_[block].use_count() > 1) {
            blocks_[block] = std::make_shared<Block>(*blocks_[block]);
        }
        return *blocks_[block];
    }

    void renumber(std::size_t from) {
        for (std::size_t block = from; block < blocks_.size(); ++block) {
            starts_[block] = block == 0 ? 0 : starts_[block - 1] + blocks_[block - 1]->size();
        }
    }

    std::vector<std::shared_ptr<Block>> blocks_;
    std::vector<std::size_t> starts_;  ///< the index of each block's first item
    std::size_t size_ = 0;
};

}  // namespace kestro::table_edit
