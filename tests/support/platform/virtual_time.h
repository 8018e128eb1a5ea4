#pragma once

#include "platform/scheduler.h"

namespace tessellor {

/// A clock that stands still until it is moved.
class VirtualClock final : public Clock {
public:
    qint64 now() const override { return _wallClockAtStart + _elapsed.count(); }
    Millis elapsed() const override { return _elapsed += _costOfReading; }
    Millis utcOffset(qint64 instant) const override { return _utcOffset.value_or(Clock::utcOffset(instant)); }

    void setNow(qint64 instant) { _wallClockAtStart = instant - _elapsed.count(); }
    /// Unless this is set, the device is in New York.
    void setUtcOffset(Millis offset) { _utcOffset = offset; }
    /// Moves on without running any timer, as when the device sleeps.
    void skip(Millis time) { _elapsed += time; }
    /// Makes every reading of `elapsed` take this long, so that work slices end.
    void setCostOfReading(Millis cost) { _costOfReading = cost; }

private:
    friend class VirtualScheduler;

    qint64 _wallClockAtStart = 1'476'273'600'000; // 2016-10-12 12:00 UTC
    mutable Millis _elapsed{0};
    Millis _costOfReading{0};
    std::optional<Millis> _utcOffset;
};

/// Runs timers by moving the virtual clock to them.
class VirtualScheduler final : public Scheduler {
public:
    explicit VirtualScheduler(VirtualClock& clock) : _clock(clock) {}

    /// Runs everything that falls due within `time`.
    void advance(Millis time);
    /// Runs task after task until the condition holds. False when it did not within `limit`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Millis limit = std::chrono::minutes(30));

private:
    VirtualClock& _clock;
};

} // namespace tessellor
