#pragma once

#include <QString>

#include <deque>
#include <map>

namespace tessellor::local {

/// How many calls one caller may make in a span of time. A caller is known by its address.
class Quota {
public:
    /// Milliseconds, as `Database::now` counts them.
    Quota(int calls, qint64 span) : _calls(calls), _span(span) {}

    /// False, with nothing counted, once the caller has had its share of the span that ends `now`.
    bool take(const QString& caller, qint64 now);

private:
    int _calls;
    qint64 _span;
    std::map<QString, std::deque<qint64>> _taken; ///< By caller, oldest first, only within the span.
};

/// Keeps a guesser from trying password after password. For one account and for one address alike, only a few
/// checks run at a time, and after a run of wrong passwords further tries are refused for a while. Other accounts
/// and addresses go on as before.
class Guesses {
public:
    static constexpr int MAX_CHECKS_AT_ONCE = 4;
    static constexpr int MAX_WRONG = 10;
    static constexpr qint64 SPAN = qint64(10) * 60 * 1000;

    /// True when a check may start now, which then counts as running until `checked`.
    bool mayCheck(int account, const QString& caller, qint64 now);
    /// A right password clears the account's wrong ones, but not the address's.
    void checked(int account, const QString& caller, bool matches, qint64 now);

private:
    struct Tally {
        int running = 0;
        std::deque<qint64> wrong; ///< When, oldest first, only within the span.
    };

    Tally& tallyOf(const QString& key, qint64 now);
    void forgetIfIdle(const QString& key);
    static QString keyOf(int account) { return "account " + QString::number(account); }
    static QString keyOf(const QString& caller) { return "address " + caller; }

    std::map<QString, Tally> _tallies;
};

} // namespace tessellor::local
