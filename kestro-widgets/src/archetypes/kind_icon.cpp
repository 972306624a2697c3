/*
 * Loads icons by name, drops their alpha and keeps the results in a cache of limited size.
 */
#include "archetypes/kind_icon.hpp"

#include <optional>

#include "kestro/base/fast_hash.hpp"

namespace kestro {
namespace {

constexpr std::size_t kMaxCachedIcons = 1024;

std::optional<KindIcon> load_opaque(std::string_view name) {
    const auto icon = load_icon(name);
    if (!icon) {
        return std::nullopt;
    }
    KindIcon pixels{};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = Rgb{icon->rgba[4 * i], icon->rgba[4 * i + 1], icon->rgba[4 * i + 2]}.to_u32();
    }
    return pixels;
}

}  // namespace

const KindIcon* kind_icon(const std::string& name) {
    // One cache per thread, so lookups need no lock.
    thread_local FastMap<std::string, std::optional<KindIcon>> cache;
    auto entry = cache.find(name);
    if (entry == cache.end()) {
        if (cache.size() == kMaxCachedIcons) {
            // This destroys the icons behind pointers handed out earlier.
            cache.clear();
        }
        // A failed load is stored too, so a missing icon isn't looked for at each paint.
        entry = cache.emplace(name, load_opaque(name)).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace kestro
