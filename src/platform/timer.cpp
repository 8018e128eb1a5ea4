#include "platform/timer.h"

#include "platform/scheduler.h"
#include "platform/settings.h"

#include <utility>

namespace tessellor {

Pace::operator Millis() const {
    return Settings::instance().text("pacing") == u"quick" ? quick : standard;
}

Timer::Timer(Timer&& other) noexcept : _ticket(std::exchange(other._ticket, 0)) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        stop();
        _ticket = std::exchange(other._ticket, 0);
    }
    return *this;
}

Timer::~Timer() {
    stop();
}

void Timer::start(Millis delay, Task task) {
    stop();
    _ticket = Scheduler::instance().add(delay, std::move(task), Scheduler::Once);
}

void Timer::repeat(Millis interval, Task task) {
    stop();
    _ticket = Scheduler::instance().add(interval, std::move(task), Scheduler::Repeatedly);
}

void Timer::poll(Millis interval, std::function<bool()> isReady, Task then) {
    stop();
    Scheduler& scheduler = Scheduler::instance();
    const auto check = [ticket = scheduler.nextTicket(), isReady = std::move(isReady), then = std::move(then)] {
        if (!isReady())
            return;
        Scheduler::instance().cancel(ticket);
        then();
    };
    _ticket = scheduler.add(interval, check, Scheduler::Repeatedly);
}

void Timer::stop() {
    if (const quint64 ticket = std::exchange(_ticket, 0); ticket != 0 && Scheduler::exists())
        Scheduler::instance().cancel(ticket);
}

bool Timer::isActive() const {
    return _ticket != 0 && Scheduler::instance().isPending(_ticket);
}

void TimerGroup::start(Millis delay, Task task) {
    std::erase_if(_timers, [](const Timer& timer) { return !timer.isActive(); });
    _timers.emplace_back().start(delay, std::move(task));
}

} // namespace tessellor
