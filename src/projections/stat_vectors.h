#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tessellor {

/// A player's statistics for one period, in the order of his position type's stat names. Empty when there are none.
using StatVector = std::span<const double>;

/// A player's stat vectors by period or by week, end to end in one block of memory.
class StatVectors {
public:
    int size() const { return static_cast<int>(_ends.size()); }

    /// Empty for a gap and for an index out of range. The view lasts until the list is changed.
    StatVector operator[](int index) const {
        if (index < 0 || index >= size())
            return {};
        const std::size_t begin = index == 0 ? 0 : _ends[index - 1];
        return {_values.data() + begin, _ends[index] - begin};
    }

    void append(StatVector stats) {
        _values.insert(_values.end(), stats.begin(), stats.end());
        _ends.push_back(_values.size());
    }

    /// Appends at an index of `size()` or more, leaving gaps up to it.
    void appendAt(int index, StatVector stats) {
        while (size() < index)
            _ends.push_back(_values.size());
        append(stats);
    }

    /// Keeps the memory, for a list that is filled again and again.
    void clear() {
        _values.clear();
        _ends.clear();
    }

private:
    std::vector<double> _values;
    std::vector<std::size_t> _ends;
};

} // namespace tessellor
