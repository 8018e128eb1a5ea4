#include "platform/scheduler.h"

#include <QTimer>

#include <algorithm>

namespace tessellor {

Scheduler::~Scheduler() {
    // A task may own timers, which cancel themselves here as it is destroyed.
    while (!_dueTimes.empty())
        cancel(_dueTimes.begin()->first);
}

Scheduler::Ticket Scheduler::add(Millis delay, Task task, Recurrence recurrence) {
    const Ticket ticket = ++_lastTicket;
    const auto interval = recurrence == Repeatedly ? std::optional(delay) : std::nullopt;
    enqueue(ticket, delay, {std::make_shared<Task>(std::move(task)), interval});
    onTaskAdded();
    return ticket;
}

void Scheduler::enqueue(Ticket ticket, Millis delay, Entry entry) {
    const Millis due = Clock::instance().elapsed() + std::max(delay, Millis::zero());
    _dueTimes[ticket] = due;
    _queue.emplace(std::pair(due, ticket), std::move(entry));
}

void Scheduler::cancel(Ticket ticket) {
    if (const auto due = _dueTimes.extract(ticket)) {
        // Taken out first and destroyed afterwards, as destroying the task may cancel others.
        const auto entry = _queue.extract({due.mapped(), ticket});
    }
}

std::optional<Millis> Scheduler::nextDueTime() const {
    if (_queue.empty())
        return std::nullopt;
    return _queue.begin()->first.first;
}

void Scheduler::runNext() {
    const auto next = _queue.extract(_queue.begin());
    const Ticket ticket = next.key().second;
    const Entry& entry = next.mapped();
    _dueTimes.erase(ticket);
    if (entry.interval)
        enqueue(ticket, *entry.interval, entry);
    (*entry.task)();
}

EventLoopScheduler::EventLoopScheduler() : _wakeUp(std::make_unique<QTimer>()) {
    _wakeUp->setSingleShot(true);
    _wakeUp->setTimerType(Qt::PreciseTimer);
    _wakeUp->callOnTimeout([this] {
        if (const auto due = nextDueTime(); due && *due <= Clock::instance().elapsed())
            runNext();
        arm();
    });
}

EventLoopScheduler::~EventLoopScheduler() = default;

void EventLoopScheduler::arm() {
    // QTimer holds its interval in 32 bits, so a very long wait is taken in stages.
    constexpr Millis longestWait = std::chrono::hours(1);
    if (const auto due = nextDueTime())
        _wakeUp->start(std::clamp(*due - Clock::instance().elapsed(), Millis::zero(), longestWait));
}

} // namespace tessellor
