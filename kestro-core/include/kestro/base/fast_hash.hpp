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

}  // namespace kestro
