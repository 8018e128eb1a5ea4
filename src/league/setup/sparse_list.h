#pragma once

#include <cstddef>
#include <utility>

// Lists that are filled by index in any order. The indexes often come from a site or a stored document, so none may
// size a list unchecked.

namespace tessellor::SparseList {

/// Far above the teams, positions, weeks or weekly games of any real league.
inline constexpr int MAX_INDEX = 9999;

constexpr bool accepts(int index) {
    return index >= 0 && index <= MAX_INDEX;
}

/// The entry at an index; null when the list does not reach it.
template <typename List>
auto* find(List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < static_cast<std::size_t>(list.size()) ? &list[index]
                                                                                                 : nullptr;
}

/// The same for a list of optionals; null for a gap too.
template <typename List>
auto* findPresent(List& list, int index) {
    auto* entry = find(list, index);
    return entry && entry->has_value() ? &**entry : nullptr;
}

/// What a reference to something missing refers to.
template <typename Value>
const Value& orEmpty(const Value* value) {
    static const Value EMPTY{};
    return value ? *value : EMPTY;
}

/// The entry at an index; an empty one when the list does not reach it.
template <typename List>
const typename List::value_type& valueAt(const List& list, int index) {
    return orEmpty(find(list, index));
}

/// The entry at an index, the list lengthened with `gap` to reach it; null for an index that is not accepted.
template <typename List>
typename List::value_type* reach(List& list, int index, const typename List::value_type& gap = {}) {
    if (!accepts(index))
        return nullptr;
    if (static_cast<std::size_t>(index) >= list.size())
        list.resize(index + 1, gap);
    return &list[index];
}

/// Stores a value, unless the index is not accepted.
template <typename List>
void store(List& list, int index, typename List::value_type value) {
    if (auto* entry = reach(list, index))
        *entry = std::move(value);
}

/// The value at an index of a list of optionals, made if need be; null for an index that is not accepted.
template <typename List>
auto* reachPresent(List& list, int index) {
    auto* entry = reach(list, index);
    if (entry && !entry->has_value())
        entry->emplace();
    return entry ? &**entry : nullptr;
}

/// Removes the entry at an index, if there is one, and closes the gap.
template <typename List>
void remove(List& list, int index) {
    if (find(list, index))
        list.erase(list.begin() + index);
}

} // namespace tessellor::SparseList
