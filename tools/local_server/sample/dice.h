#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace tessellor {

/// Chance without state: a throw is a hash of the seed, its purpose and up to three numbers. So any figure of the
/// sample season can be worked out alone, in any order, and comes out the same with every standard library.
class Dice {
public:
    enum class Purpose {
        Name,
        ID,
        Bye,
        Pairing,
        Talent,
        Style,
        Ageing,
        Opponent,
        WeeklyForm,
        ProviderOpinion,
        ProviderWeek,
        Outcome,
        DraftTaste,
        Injury,
    };

    Dice(std::uint64_t seed, Purpose purpose) : _key(mix(seed, static_cast<int>(purpose))) {}

    /// From 0 to `count` - 1.
    int below(int count, int a, int b = 0, int c = 0) const {
        return static_cast<int>(bits(a, b, c) % static_cast<std::uint64_t>(count));
    }

    /// Bell-shaped, with mean 0 and standard deviation 1, and never beyond 3.5: the sum of four uniform throws.
    double bell(int a, int b = 0, int c = 0) const {
        constexpr std::uint64_t MASK = 0xffff;
        constexpr double SQRT_3 = 1.7320508075688772;
        const std::uint64_t x = bits(a, b, c);
        const std::uint64_t sum = (x & MASK) + (x >> 16 & MASK) + (x >> 32 & MASK) + (x >> 48);
        return (static_cast<double>(sum) / MASK - 2) * SQRT_3;
    }

    void shuffle(std::vector<int>& items, int a = 0) const {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[i], items[below(i + 1, a, i)]);
    }

private:
    /// One step of SplitMix64.
    static std::uint64_t mix(std::uint64_t x, int value) {
        x += 0x9e3779b97f4a7c15 * (static_cast<std::uint64_t>(value) + 1);
        x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9;
        x = (x ^ x >> 27) * 0x94d049bb133111eb;
        return x ^ x >> 31;
    }

    std::uint64_t bits(int a, int b, int c) const { return mix(mix(mix(_key, a), b), c); }

    std::uint64_t _key;
};

} // namespace tessellor
