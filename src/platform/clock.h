#pragma once

#include "platform/single_instance.h"

#include <chrono>

namespace tessellor {

using Millis = std::chrono::milliseconds;

/// The only source of time. Instants are milliseconds since 1970 UTC.
class Clock : public SingleInstance<Clock> {
public:
    virtual ~Clock() = default;

    /// The device's wall clock, which the user can set.
    virtual qint64 now() const = 0;
    /// Time since some fixed moment. It never jumps back, and it goes on while the device sleeps.
    virtual Millis elapsed() const = 0;
    /// How far the device's zone is ahead of UTC at an instant: -5 hours in a New York winter.
    virtual Millis utcOffset(qint64 instant) const;
};

class SystemClock final : public Clock {
public:
    qint64 now() const override;
    Millis elapsed() const override;
};

} // namespace tessellor
