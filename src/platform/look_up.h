#pragma once

#include <map>
#include <optional>
#include <type_traits>

namespace tessellor {

/// A copy of the map's value for the key, if it has one.
template <class Key, class Value>
std::optional<Value> lookUp(const std::map<Key, Value>& map, const std::type_identity_t<Key>& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

} // namespace tessellor
