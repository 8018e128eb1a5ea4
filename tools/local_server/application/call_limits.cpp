#include "local_server/application/call_limits.h"

#include <algorithm>

namespace tessellor::local {

namespace {

void forgetBefore(std::deque<qint64>& times, qint64 start) {
    while (!times.empty() && times.front() <= start)
        times.pop_front();
}

} // namespace

bool Quota::take(const QString& caller, qint64 now) {
    // Callers seen only before the span are forgotten, so the table stays as small as the span's callers.
    while (!_inOrder.empty() && _inOrder.front().first <= now - _span) {
        if (const auto count = _taken.find(_inOrder.front().second); --count->second == 0)
            _taken.erase(count);
        _inOrder.pop_front();
    }
    const auto count = _taken.find(caller);
    if (count != _taken.end() && count->second >= _calls)
        return false;
    ++_taken[caller];
    _inOrder.emplace_back(now, caller);
    return true;
}

Guesses::Pair& Guesses::pairOf(const QString& key, qint64 now) {
    while (!_wrongInOrder.empty() && _wrongInOrder.front().first <= now - SPAN) {
        const QString old = std::move(_wrongInOrder.front().second);
        _wrongInOrder.pop_front();
        if (const auto found = _pairs.find(old); found != _pairs.end()) {
            forgetBefore(found->second.wrong, now - SPAN);
            forgetIfIdle(old);
        }
    }
    Pair& pair = _pairs[key];
    forgetBefore(pair.wrong, now - SPAN);
    return pair;
}

void Guesses::forgetIfIdle(const QString& key) {
    if (const auto found = _pairs.find(key); found != _pairs.end() && found->second.isIdle())
        _pairs.erase(found);
}

bool Guesses::isKnown(const Check& check, qint64 now) {
    const auto callers = _knownCallers.find(check.name);
    if (callers == _knownCallers.end())
        return false;
    const auto known = callers->second.find(check.caller);
    return known != callers->second.end() && known->second > now - KNOWN_FOR;
}

void Guesses::recall(const QString& name, const QString& caller, qint64 when) {
    know(name, caller, when);
}

void Guesses::know(const QString& name, const QString& caller, qint64 when) {
    std::map<QString, qint64>& callers = _knownCallers[name];
    qint64& last = callers[caller];
    last = std::max(last, when);
    std::erase_if(callers, [&](const auto& each) { return each.second <= when - KNOWN_FOR; });
    if (std::ssize(callers) > MAX_KNOWN_CALLERS)
        callers.erase(std::ranges::min_element(callers, {}, [](const auto& each) { return each.second; }));
}

Guesses::Turn Guesses::turn(Check& check, qint64 now) {
    if (check.ticket == 0) {
        const QString key = pairKey(check);
        Pair& pair = pairOf(key, now);
        check.isKnownCaller = isKnown(check, now);
        check.line = check.isKnownCaller ? key : check.name;
        const auto line = _lines.find(check.line);
        const bool isFull = pair.pending >= MAX_AT_ONCE_PER_CALLER ||
                            (line != _lines.end() && std::ssize(line->second.waiting) >= MAX_WAITING) ||
                            (!check.isKnownCaller && _shared >= MAX_SHARED);
        if (isFull) {
            forgetIfIdle(key);
            return Turn::Refused;
        }
        check.ticket = ++_lastTicket;
        ++pair.pending;
        _shared += check.isKnownCaller ? 0 : 1;
        _lines[check.line].waiting.push_back(check.ticket);
    }
    Line& line = _lines.at(check.line);
    if (line.running >= (check.isKnownCaller ? 1 : SHARED_AT_ONCE) || line.waiting.front() != check.ticket)
        return Turn::Wait;
    line.waiting.pop_front();
    ++line.running;
    if (check.isKnownCaller)
        check.round = _knownRunning[check.name]++;
    return Turn::Go;
}

qint64 Guesses::checked(const Check& check, bool matches, qint64 now) {
    if (const auto line = _lines.find(check.line); line != _lines.end()) {
        --line->second.running;
        if (line->second.running == 0 && line->second.waiting.empty())
            _lines.erase(line);
    }
    _shared -= check.isKnownCaller ? 0 : 1;
    if (const auto running = _knownRunning.find(check.name); check.isKnownCaller && running != _knownRunning.end()) {
        if (--running->second == 0)
            _knownRunning.erase(running);
    }
    const QString key = pairKey(check);
    Pair& pair = pairOf(key, now);
    --pair.pending;
    qint64 pause = 0;
    if (matches) {
        pair.wrong.clear();
        know(check.name, check.caller, now);
        if (_remember)
            _remember(check.name, check.caller, now);
    } else {
        pair.wrong.push_back(now);
        _wrongInOrder.emplace_back(now, key);
        if (const auto beyond = std::ssize(pair.wrong) - FREE_WRONG; beyond > 0)
            pause = std::min(MAX_PAUSE, FIRST_PAUSE << std::min<qsizetype>(beyond - 1, 8));
    }
    forgetIfIdle(key);
    return pause;
}

} // namespace tessellor::local
