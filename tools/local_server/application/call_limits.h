#pragma once

#include <QString>

#include <deque>
#include <functional>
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
    /// Every call within the span, oldest first, and how many of them each caller made: a call costs no more than the
    /// calls that it outlives.
    std::deque<std::pair<qint64, QString>> _inOrder;
    std::map<QString, int> _taken;
};

/// Keeps a guesser from trying password after password without keeping the owner out. Addresses prove nothing, as any
/// local process may send from any of 127.0.0.0/8, so no one's failures close an account:
///
/// - Each account checks passwords in order of arrival. An address that gave its right password lately has a line of
///   its own, which no other address can join and which checks one at a time; all other addresses share one, which
///   checks two at a time, so that an owner new to an address waits behind few.
/// - After a few wrong passwords for one name from one address, each further wrong answer to that address waits,
///   longer each time. A right password clears the count. An answer that waits holds up no check: a guesser on the
///   owner's own address slows itself, and the owner waits behind its checks alone, of which there are few at a time.
/// - One address has only a few checks waiting or running at a time for one name, and only so many wait in each line,
///   and in the shared lines together.
/// - The names whose own lines are running take turns: one with many known addresses keeps nobody else waiting for
///   all of them.
class Guesses {
public:
    /// Waiting or running, for one name: room for a few guessers beside the owner on the same address.
    static constexpr int MAX_AT_ONCE_PER_CALLER = 8;
    static constexpr int MAX_WAITING = 16;   ///< In one line, beside the checks that run.
    static constexpr int SHARED_AT_ONCE = 2; ///< Checks that run at once in a name's shared line.
    static constexpr int MAX_SHARED = 64;    ///< In all shared lines together, waiting or running.
    static constexpr int FREE_WRONG = 3;     ///< Answered at once.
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
        /// For a known caller, how many checks of the name from its known callers were running when this one began:
        /// the workers take the lower first, so that a name with many lines gets no more turns than one with a few.
        int round = 0;
    };
    enum class Turn { Go, Wait, Refused };

    /// Told of each address that gives a name's right password, and when; for a memory that outlasts a restart.
    using Remember = std::function<void(const QString& name, const QString& caller, qint64 when)>;

    explicit Guesses(Remember remember = {}) : _remember(std::move(remember)) {}

    static QString nameOf(int account) { return "account " + QString::number(account); }

    /// An address that gave the name's right password at `when`, as remembered from before.
    void recall(const QString& name, const QString& caller, qint64 when);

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
        int pending = 0;          ///< Waiting or running.
        std::deque<qint64> wrong; ///< When, oldest first, only within the span.
        bool isIdle() const { return pending == 0 && wrong.empty(); }
    };

    Pair& pairOf(const QString& key, qint64 now);
    void forgetIfIdle(const QString& key);
    bool isKnown(const Check& check, qint64 now);
    void know(const QString& name, const QString& caller, qint64 when);
    static QString pairKey(const Check& check) { return check.name + " from " + check.caller; }

    std::map<QString, Line> _lines;
    std::map<QString, Pair> _pairs;
    /// Wrong passwords in the order they came, so that a count is forgotten without a search.
    std::deque<std::pair<qint64, QString>> _wrongInOrder;
    std::map<QString, std::map<QString, qint64>> _knownCallers; ///< By name, the last right password by address.
    std::map<QString, int> _knownRunning;                       ///< By name, the checks running in its own lines.
    int _shared = 0;
    quint64 _lastTicket = 0;
    Remember _remember;
};

} // namespace tessellor::local
