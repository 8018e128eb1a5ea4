#include "local_server/application/call_limits.h"

#include <iterator>

namespace tessellor::local {

namespace {

void forgetBefore(std::deque<qint64>& times, qint64 start) {
    while (!times.empty() && times.front() <= start)
        times.pop_front();
}

} // namespace

bool Quota::take(const QString& caller, qint64 now) {
    // Callers seen only before the span are forgotten, so the table stays as small as the span's callers.
    for (auto each = _taken.begin(); each != _taken.end();) {
        forgetBefore(each->second, now - _span);
        each = each->second.empty() && each->first != caller ? _taken.erase(each) : std::next(each);
    }
    std::deque<qint64>& taken = _taken[caller];
    if (std::ssize(taken) >= _calls)
        return false;
    taken.push_back(now);
    return true;
}

Guesses::Tally& Guesses::tallyOf(const QString& key, qint64 now) {
    Tally& tally = _tallies[key];
    forgetBefore(tally.wrong, now - SPAN);
    return tally;
}

bool Guesses::mayCheck(int account, const QString& caller, qint64 now) {
    Tally& ofAccount = tallyOf(keyOf(account), now);
    Tally& ofCaller = tallyOf(keyOf(caller), now);
    for (const Tally* tally : {&ofAccount, &ofCaller}) {
        if (tally->running >= MAX_CHECKS_AT_ONCE || std::ssize(tally->wrong) >= MAX_WRONG) {
            forgetIfIdle(keyOf(account));
            forgetIfIdle(keyOf(caller));
            return false;
        }
    }
    ++ofAccount.running;
    ++ofCaller.running;
    return true;
}

void Guesses::checked(int account, const QString& caller, bool matches, qint64 now) {
    Tally& ofAccount = tallyOf(keyOf(account), now);
    Tally& ofCaller = tallyOf(keyOf(caller), now);
    --ofAccount.running;
    --ofCaller.running;
    if (matches) {
        ofAccount.wrong.clear();
    } else {
        ofAccount.wrong.push_back(now);
        ofCaller.wrong.push_back(now);
    }
    forgetIfIdle(keyOf(account));
    forgetIfIdle(keyOf(caller));
}

void Guesses::forgetIfIdle(const QString& key) {
    if (const auto found = _tallies.find(key);
        found != _tallies.end() && found->second.running == 0 && found->second.wrong.empty())
        _tallies.erase(found);
}

} // namespace tessellor::local
