#pragma once

#include <QString>

#include <deque>
#include <map>
#include <vector>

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

/// Keeps a guesser from trying password after password without keeping the owner out. Addresses prove nothing, as any
/// local process may send from any of 127.0.0.0/8, so no one's failures close an account:
///
/// - Each name, whether an account has it or not, checks passwords in order of arrival. An address that gave the
///   name's right password lately has a line of its own, which nobody else can join and which checks one at a time;
///   all other addresses share one, which checks two at a time, so that an owner new to an address waits behind few.
/// - After a few wrong passwords for one name from one address, each further wrong answer to that address waits,
///   longer each time, and while it waits it counts as running. A right password clears the count.
/// - One address runs only a few checks at a time for one name, and only so many wait in each line, and in the shared
///   lines together.
class Guesses {
public:
    static constexpr int MAX_AT_ONCE_PER_CALLER = 4; ///< Waiting, running or held back, for one name.
    static constexpr int MAX_WAITING = 16;           ///< In one line, beside the checks that run.
    static constexpr int SHARED_AT_ONCE = 2;         ///< Checks that run at once in a name's shared line.
    static constexpr int MAX_SHARED = 64;            ///< In all shared lines together, waiting or running.
    static constexpr int FREE_WRONG = 3;             ///< Answered at once.
    /// Milliseconds by which the first wrong answer past the free ones waits; each further one waits twice as long.
    static constexpr qint64 FIRST_PAUSE = 500;
    static constexpr qint64 MAX_PAUSE = 8000;
    static constexpr qint64 SPAN = qint64(10) * 60 * 1000;             ///< Over which wrong passwords count.
    static constexpr qint64 KNOWN_FOR = qint64(30) * 24 * 3600 * 1000; ///< How long an address keeps its own line.
    static constexpr int MAX_KNOWN_CALLERS = 16;                       ///< Per name; the longest unseen is forgotten.

    /// One password check, from its first turn until it has been checked.
    struct Check {
        QString name;   ///< From `nameOf`.
        QString caller; ///< The address.
        QString line = {};
        quint64 ticket = 0; ///< Given at the first turn.
        bool isKnownCaller = false;
    };
    enum class Turn { Go, Wait, Refused };

    static QString nameOf(int account) { return "account " + QString::number(account); }
    /// For a name that no account has, folded as the database compares names.
    static QString nameOf(const QString& email);

    /// Asked again while it answers `Wait`; after `Go` the check runs until `checked`. `Refused` counts nothing.
    Turn turn(Check& check, qint64 now);
    /// The milliseconds for which the answer waits; 0 for the right password.
    qint64 checked(const Check& check, bool matches, qint64 now);

private:
    struct Line {
        int running = 0;
        std::deque<quint64> waiting;
    };
    struct Pair {
        int pending = 0;               ///< Waiting or running.
        std::deque<qint64> wrong;      ///< When, oldest first, only within the span.
        std::vector<qint64> heldUntil; ///< When the answers held back go out.
        int inProgress() const { return pending + static_cast<int>(heldUntil.size()); }
        bool isIdle() const { return inProgress() == 0 && wrong.empty(); }
    };

    Pair& pairOf(const QString& key, qint64 now);
    void forgetIfIdle(const QString& key);
    bool isKnown(const Check& check, qint64 now);
    void know(const Check& check, qint64 now);
    static QString pairKey(const Check& check) { return check.name + " from " + check.caller; }

    std::map<QString, Line> _lines;
    std::map<QString, Pair> _pairs;
    /// Wrong passwords in the order they came, so that a count is forgotten without a search.
    std::deque<std::pair<qint64, QString>> _wrongInOrder;
    std::map<QString, std::map<QString, qint64>> _knownCallers; ///< By name, the last right password by address.
    int _shared = 0;
    quint64 _lastTicket = 0;
};

} // namespace tessellor::local
