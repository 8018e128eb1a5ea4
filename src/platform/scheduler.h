#pragma once

#include "platform/timer.h"

#include <map>
#include <memory>
#include <optional>

class QTimer;

namespace tessellor {

/// The queue behind every `Timer`. Tasks run one at a time, by due time and then in the order they were added.
/// A subclass decides how the time until the next task passes.
class Scheduler : public SingleInstance<Scheduler> {
public:
    using Ticket = quint64;
    enum Recurrence { Once, Repeatedly };

    virtual ~Scheduler();

    Ticket add(Millis delay, Task task, Recurrence recurrence);
    void cancel(Ticket ticket);
    bool isPending(Ticket ticket) const { return _dueTimes.contains(ticket); }
    /// The ticket that the next `add` will give.
    Ticket nextTicket() const { return _lastTicket + 1; }
    int pendingCount() const { return static_cast<int>(_queue.size()); }

protected:
    /// On the scale of `Clock::elapsed`; nothing when the queue is empty.
    std::optional<Millis> nextDueTime() const;
    void runNext();
    virtual void onTaskAdded() {}

private:
    struct Entry {
        std::shared_ptr<Task> task; ///< Shared, so that a task survives being cancelled while it runs.
        std::optional<Millis> interval;
    };

    void enqueue(Ticket ticket, Millis delay, Entry entry);

    std::map<std::pair<Millis, Ticket>, Entry> _queue;
    std::map<Ticket, Millis> _dueTimes;
    Ticket _lastTicket = 0;
};

/// Runs one task per turn of Qt's event loop, so that taps and frames get in between.
class EventLoopScheduler final : public Scheduler {
public:
    EventLoopScheduler();
    ~EventLoopScheduler() override;

private:
    void onTaskAdded() override { arm(); }
    void arm();

    std::unique_ptr<QTimer> _wakeUp;
};

} // namespace tessellor
