#pragma once

#include "local_server/application/sqlite.h"
#include "server/league.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tessellor::local {

struct SupportRequest {
    QString email;
    QString code;
    QString sentAt;     ///< Milliseconds since the epoch, as the app wrote them.
    QString basicData;  ///< Plain JSON text.
    QString leagueData; ///< The same.
};

struct Mail {
    QString to;
    QString subject;
    QString body;
};

/// A password as it is kept: salted and hashed.
struct StoredPassword {
    QByteArray salt;
    int rounds = 0;
    QByteArray hash;

    /// These take long, by design, and may run on any thread.
    static StoredPassword make(const QString& password, int rounds);
    bool matches(const QString& password) const;
};

/// What the application server remembers. It checks no rights: that is `ApplicationServer`'s business. Of a password
/// and of a session it keeps only a hash.
class Database {
public:
    /// Milliseconds since 1970.
    using Now = std::function<qint64()>;

    /// A session ends when it has not been used for this long, and in any case this long after it began.
    static constexpr qint64 SESSION_IDLE_LIMIT = qint64(2) * 3600 * 1000;
    static constexpr qint64 SESSION_LIFETIME = qint64(24) * 3600 * 1000;
    /// Open sessions of one account; a sign-in beyond them ends the one opened first.
    static constexpr int MAX_SESSIONS = 16;

    Database(const QString& path, int passwordRounds, Now now = {});
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    void atomically(const std::function<void()>& work) { _sql.atomically(work); }
    /// Never earlier than any time that it gave before, in this run or an earlier one, so that a clock set back cannot
    /// bring an ended session back; from there it moves on with the clock.
    qint64 now() const;
    int passwordRounds() const { return _passwordRounds; }
    /// True only the first time that a name is given, over all runs.
    bool isFirstTime(const QString& name);

    // Accounts. The letter case of an e-mail address does not count.

    std::optional<int> findAccount(const QString& email) const;
    int addAccount(const QString& email, const QString& password, const QString& descriptor);
    int addAccount(const QString& email, const StoredPassword& password, const QString& descriptor);
    bool hasPassword(int account, const QString& password) const;
    std::optional<StoredPassword> storedPassword(int account) const;
    void setPassword(int account, const QString& password);
    QString descriptorOf(int account) const;
    std::optional<QString> accountSetup(int account) const;
    void setAccountSetup(int account, const QString& document);

    /// The new session's token. Sessions that have ended are forgotten, and so is the account's oldest beyond
    /// `MAX_SESSIONS`.
    QString openSession(int account);
    /// Nothing once the session has ended. A use keeps it from ending for want of use.
    std::optional<int> accountOfSession(const QString& token);

    // League slots.

    std::vector<League> leaguesOf(int account) const;
    std::optional<int> ownerOf(int leagueId) const;
    /// Gives the slot back with its `leagueId`, which is never used twice.
    League addLeague(int account, League league);
    void setLeague(int leagueId, const QString& name, const QString& provider, const QString& accountNum);
    void setDescriptor(int leagueId, const QString& descriptor);
    /// Drops the set-up document too.
    void resetLeague(int leagueId, int deletesLeft);
    std::optional<QString> leagueSetup(int leagueId) const;
    void setLeagueSetup(int leagueId, const QString& document);

    // Support. The lists are oldest first.

    void addSupportRequest(const SupportRequest& request, const QString& sender = {});
    std::vector<SupportRequest> supportRequests() const;
    void addMail(const Mail& mail, const QString& sender = {});
    std::vector<Mail> mails() const;
    static qint64 bytesOf(const SupportRequest& request);
    static qint64 bytesOf(const Mail& mail);

    // What each owner stores is counted in bytes of UTF-8, each row as `ROW_BYTES` more, so that empty ones count too.
    // An account is counted as `storerOf(account)`: its e-mail address and set-up, its slots and their set-ups, the
    // tickets and mails that it sent signed in, and the first answers kept for it; what callers who were not signed in
    // sent is counted under another, and what was stored before counting began under "".

    static constexpr qint64 ROW_BYTES = 256;
    static QString storerOf(int account) { return "account " + QString::number(account); }
    qint64 storedBytesOf(const QString& owner) const;
    qint64 storedBytes() const;
    struct AccountsUse {
        int accounts = 0;
        qint64 beyond = 0; ///< What the accounts store beyond `share` each, together.
    };
    AccountsUse accountsUse(qint64 share) const;
    int leagueCount(int account) const;

    // Addresses that gave a name's right password, so that they keep their own line after a restart.

    struct KnownCaller {
        QString name;
        QString caller;
        qint64 when = 0; ///< Of its last right password.
    };
    /// Keeps the `keep` latest of each name, and none older than `keptFor` milliseconds.
    void rememberCaller(const KnownCaller& known, int keep, qint64 keptFor);
    std::vector<KnownCaller> knownCallers() const;

    // The first answers of calls that take effect once, by a key that stands for the call.

    struct KeptAnswer {
        QByteArray packet;
        std::optional<int> account;
    };
    /// Counted for `owner`, as a row with its key and packet, until it is forgotten. Answers older than `keptFor`
    /// milliseconds are forgotten first.
    void keepAnswer(const QByteArray& key, const KeptAnswer& answer, const QString& owner, qint64 keptFor);
    /// Nothing for an answer older than `keptFor` milliseconds, which is only forgotten at the next `keepAnswer` or
    /// `forgetAnswers`.
    std::optional<KeptAnswer> keptAnswer(const QByteArray& key, qint64 keptFor) const;
    /// Forgets the answers older than `keptFor` milliseconds, and what they counted.
    void forgetAnswers(qint64 keptFor);

private:
    void countStored(const QString& owner, qint64 bytes);
    /// Runs `change` on a slot, and counts what it changed of its owner's bytes.
    void changeLeague(int leagueId, const std::function<void()>& change);

    Sqlite _sql;
    int _passwordRounds;
    Now _now;
    mutable qint64 _latest = 0; ///< The latest time given.
    mutable qint64 _ahead = 0;  ///< How far the time given runs ahead of the clock, which has been set back.
    /// What the database holds: while the server runs, a little later than any time given, so that even after a crash
    /// the next run starts no earlier; on a clean stop, the latest time given.
    mutable qint64 _stored = 0;
};

} // namespace tessellor::local
