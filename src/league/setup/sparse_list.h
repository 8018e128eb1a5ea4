#pragma once

#include <cstddef>
#include <utility>

// Lists that are filled by index in any order. The indexes often come from a
// site or a stored document, so none may size a list unchecked.

namespace tessellor::SparseList {

/// Far above the teams, positions, weeks or weekly games of any real league.
inline constexpr int MAX_INDEX = 9999;

constexpr bool accepts(int index) { return index >= 0 && index <= MAX_INDEX; }

/// The entry at an index; null when the list does not reach it.
template <typename List> auto *find(List &list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) <
                           static_cast<std::size_t>(list.size())
             ? &list[index]
             : nullptr;
}

/// The same for a list of optionals; null for a gap too.
template <typename List> auto *findPresent(List &list, int index) {
  auto *entry = find(list, index);
  return entry && entry->has_value() ? &**entry : nullptr;
}

/// The entry at an index, the list lengthened with `gap` to reach it; null for
/// an index that is not accepted.
template <typename List>
typename List::value_type *reach(List &list, int index,
                                 const typename List::value_type &gap = {}) {
  if (!accepts(index))
    return nullptr;
  if (static_cast<std::size_t>(index) >= list.size())
    list.resize(index + 1, gap);
  return &list[index];
}

/// Stores a value, unless the index is not accepted.
template <typename List>
void store(List &list, int index, typename List::value_type value) {
  if (auto *entry = reach(list, index))
    *entry = std::move(value);
}

} // namespace tessellor::SparseList
