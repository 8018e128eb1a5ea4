#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace tessellor {

/// Whether the list has an entry at that index.
template <typename List>
bool holds(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <typename T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

/// The entry at `index`, after lengthening a list that is too short with `filler`. Throws for a negative
/// index; one that comes from outside must be bounded first.
template <typename T, typename... Filler>
T& growTo(std::vector<T>& list, int index, const Filler&... filler) {
    if (index >= std::ssize(list))
        list.resize(static_cast<std::size_t>(index) + 1, filler...);
    return list.at(index);
}

} // namespace tessellor
