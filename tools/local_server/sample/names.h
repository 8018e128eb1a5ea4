#pragma once

#include <QString>

#include <cstdint>

namespace tessellor {

struct SampleName {
    QString first;
    QString last;
};

/// An invented name. For one seed, no two numbers below 10,000 give the same.
SampleName sampleName(std::uint64_t seed, int number);

} // namespace tessellor
