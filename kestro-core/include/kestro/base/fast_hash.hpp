// The hash of the drawing caches: one rotation, one XOR and one multiplication for each word. It is not seeded,
// so it is no defence against keys chosen by an attacker.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kestro/base/misuse.hpp"

namespace kestro {

class FastHasher {
public:
    /// One word, zero-extended.
    template <std::integral T>
    constexpr void add(T value) {
        const std::uint64_t word = static_cast<std::uint64_t>(value) & kMask<T>;
        state_ = (std::rotl(state_, 5) ^ word) * 0x517CC1B727220A95;
    }

    /// Little-endian words of 8 bytes, then of 4, 2 and 1 for the rest, then a terminator.
    constexpr void add(std::string_view text) {
        for (std::size_t size = 8; size > 0; size /= 2) {
            for (; text.size() >= size; text.remove_prefix(size)) {
                std::uint64_t word = 0;
                for (std::size_t i = 0; i < size; ++i) {
                    word |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
                }
                add(word);
            }
        }
        add(0xFF);
    }

    template <typename... Fields>
    constexpr void add(const std::tuple<Fields...>& record) {
        std::apply([this](const auto&... fields) { (add(fields), ...); }, record);
    }

    constexpr std::uint64_t finish() const { return state_; }

private:
    template <typename T>
    static constexpr std::uint64_t kMask = ~std::uint64_t{0} >> (64 - 8 * sizeof(T));

    std::uint64_t state_ = 0;
};

/// Hashes integers, texts and tuples of them. A text key can be looked up by a view.
struct FastHash {
    using is_transparent = void;

    constexpr std::size_t operator()(const auto& key) const {
        FastHasher hasher;
        hasher.add(key);
        return hasher.finish();
    }
};

template <typename Key, typename Value>
using FastMap = std::unordered_map<Key, Value, FastHash, std::equal_to<>>;

/// An index that a function builds and drops: one table of slots over one array of entries, without a node for each
/// key, and found by linear probing. Keys are only ever added. On a table larger than the caches, a caller that
/// knows its next keys hashes them ahead and prefetches their slots, so that the misses overlap.
template <typename Key, typename Value>
class FlatIndex {
public:
    explicit FlatIndex(std::size_t expected = 0) { grow_to(expected); }

    static std::uint64_t hash_of(const auto& key) {
        // The low bits of `FastHash` mix poorly, and the slot is taken from the high ones after one more round.
        std::uint64_t hash = FastHash{}(key);
        hash = (hash ^ (hash >> 31)) * 0x9E3779B97F4A7C15;
        return hash ^ (hash >> 29);
    }

    /// Adds the key with its value unless the key is in already, and says whether it was added.
    bool try_emplace(Key key, Value value) {
        const std::uint64_t hash = hash_of(key);
        return try_emplace(hash, std::move(key), std::move(value));
    }

    /// The same with the key's `hash_of`.
    bool try_emplace(std::uint64_t hash, Key key, Value value) {
        if (2 * (entries_.size() + 1) > slots_.size()) {
            grow_to(entries_.size() + 1);
        }
        std::size_t slot = home(hash);
        for (; slots_[slot] != 0; slot = (slot + 1) & mask_) {
            if (holds(slots_[slot], hash, key)) {
                return false;
            }
        }
        require(entries_.size() < kMaxEntries, "a flat index holds fewer than 2^32 - 1 keys");
        slots_[slot] = pack(hash, entries_.size());
        entries_.push_back({std::move(key), std::move(value)});
        return true;
    }

    /// The value of the key, or null when it is not in.
    const Value* find(const auto& key) const { return find(hash_of(key), key); }

    /// The same with the key's `hash_of`.
    const Value* find(std::uint64_t hash, const auto& key) const {
        for (std::size_t slot = home(hash); slots_[slot] != 0; slot = (slot + 1) & mask_) {
            if (holds(slots_[slot], hash, key)) {
                return &entries_[position(slots_[slot])].value;
            }
        }
        return nullptr;
    }

    bool contains(const auto& key) const { return find(key) != nullptr; }

    /// Asks the processor to fetch the first slot of the key with that `hash_of`.
    void prefetch(std::uint64_t hash) const { __builtin_prefetch(&slots_[home(hash)]); }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Key key;
        Value value;
    };

    static constexpr std::size_t kMaxEntries = 0xFFFF'FFFE;

    // A slot holds the hash's low half and one more than the entry's position; zero is empty.
    static std::uint64_t pack(std::uint64_t hash, std::size_t index) { return tag_of(hash) << 32 | (index + 1); }
    static std::uint64_t tag_of(std::uint64_t hash) { return hash & 0xFFFF'FFFF; }
    static std::uint64_t tag(std::uint64_t slot) { return slot >> 32; }
    static std::size_t position(std::uint64_t slot) { return (slot & 0xFFFF'FFFF) - 1; }

    std::size_t home(std::uint64_t hash) const { return (hash >> shift_) & mask_; }

    bool holds(std::uint64_t slot, std::uint64_t hash, const auto& key) const {
        return tag(slot) == tag_of(hash) && entries_[position(slot)].key == key;
    }

    /// Room for `count` keys at most half full.
    void grow_to(std::size_t count) {
        std::size_t capacity = 16;
        int bits = 4;
        for (; capacity < 2 * count; capacity *= 2) {
            ++bits;
        }
        if (capacity <= slots_.size()) {
            return;
        }
        entries_.reserve(count);
        slots_.assign(capacity, 0);
        mask_ = capacity - 1;
        shift_ = 64 - bits;
        for (std::size_t index = 0; index < entries_.size(); ++index) {
            const std::uint64_t hash = hash_of(entries_[index].key);
            std::size_t slot = home(hash);
            while (slots_[slot] != 0) {
                slot = (slot + 1) & mask_;
            }
            slots_[slot] = pack(hash, index);
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
    int shift_ = 64;
};

}  // namespace kestro
