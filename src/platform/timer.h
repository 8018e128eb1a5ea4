#pragma once

#include "platform/clock.h"

#include <functional>
#include <vector>

namespace tessellor {

using Task = std::function<void()>;

/// A pause, poll interval or work slice: one row of the table in pacing.h. It converts to the length that the
/// `pacing` setting chooses.
struct Pace {
    Millis standard;
    Millis quick = standard;

    operator Millis() const; // NOLINT(google-explicit-constructor)
};

/// Runs one task later. Starting it again, stopping it or destroying it cancels the task that is pending, and a task
/// may do any of these to its own timer.
class Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer();

    /// Never runs the task before it returns, even with a delay of 0.
    void start(Millis delay, Task task);
    /// Runs the task every `interval` until the timer is stopped.
    void repeat(Millis interval, Task task);
    /// Asks `isReady` every `interval`, and runs `then` once it says yes.
    void poll(Millis interval, std::function<bool()> isReady, Task then);
    void stop();
    /// False while a one-shot task is running.
    bool isActive() const;

private:
    quint64 _ticket = 0;
};

/// Any number of pending tasks that are cancelled together.
class TimerGroup {
public:
    void start(Millis delay, Task task);
    void stop() { _timers.clear(); }

private:
    std::vector<Timer> _timers;
};

/// The time that a long computation may take before it has to let the screen draw.
class Slice {
public:
    explicit Slice(Millis length) : _end(Clock::instance().elapsed() + length) {}

    bool isOver() const { return Clock::instance().elapsed() >= _end; }

private:
    Millis _end;
};

} // namespace tessellor
