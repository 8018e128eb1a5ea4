/*
 * Stores accounts, sessions, league slots, support messages and kept answers in SQLite, together
 * with a running count of the bytes that each owner stores. Construction creates the tables, picks
 * up the last time given and then runs the upgrade steps that may happen only once. A method that
 * changes counted text changes `support_use` through `countStored` in the same `atomically`; slots
 * do so by way of `changeLeague`. A new write that skips this makes the totals drift, as they are
 * not worked out afresh from the rows. Sessions and kept answers are aged by `now()`, not by the
 * bare clock, so setting the clock back cannot revive them.
 */
#include "local_server/application/database.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <stdexcept>

namespace tessellor::local {

namespace {

// Run in full at every start, so each statement must bear repeating. A table that exists keeps its
// shape whatever is written here: a new column needs a step in the constructor, as `owner` of
// `kept_answers` has. Do not add that column here as well, or the step would fail on a new
// database, where it would already exist.
constexpr std::array SCHEMA{
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " email TEXT NOT NULL UNIQUE COLLATE NOCASE, salt BLOB, rounds INTEGER, password_hash BLOB,"
    " descriptor TEXT NOT NULL, setup TEXT)",
    // Sessions of old lasted for ever; they end here.
    "DROP TABLE IF EXISTS sessions",
    "CREATE TABLE IF NOT EXISTS open_sessions (token_hash BLOB PRIMARY KEY, account INTEGER NOT NULL,"
    " opened INTEGER NOT NULL, used INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS leagues (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL,"
    " name TEXT NOT NULL, provider TEXT NOT NULL, account_num TEXT NOT NULL, descriptor TEXT NOT NULL,"
    " deletes_allowed INTEGER NOT NULL, setup TEXT)",
    "CREATE INDEX IF NOT EXISTS leagues_of_account ON leagues (account)",
    "CREATE TABLE IF NOT EXISTS support_requests (id INTEGER PRIMARY KEY, email TEXT, code TEXT, sent_at TEXT,"
    " basic_data TEXT, league_data TEXT)",
    "CREATE TABLE IF NOT EXISTS mails (id INTEGER PRIMARY KEY, recipient TEXT, subject TEXT, body TEXT)",
    "CREATE TABLE IF NOT EXISTS done_once (name TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS support_use (sender TEXT PRIMARY KEY, bytes INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS latest_time (id INTEGER PRIMARY KEY CHECK (id = 0), millis INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS known_callers (name TEXT NOT NULL, caller TEXT NOT NULL, last_right INTEGER NOT NULL,"
    " PRIMARY KEY (name, caller))",
    "CREATE TABLE IF NOT EXISTS kept_answers (call_key BLOB PRIMARY KEY, packet BLOB NOT NULL, account INTEGER,"
    " kept INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS kept_answers_by_age ON kept_answers (kept)",
};

// Eight words of 32 bits make 32 bytes, from the system's generator; used for salts and session
// tokens. The returned array holds its own copy, so the local words may go.
QByteArray randomBytes() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return {reinterpret_cast<const char*>(words.data()), sizeof words};
}

// PBKDF2 with an output as long as a SHA-512 hash, 64 bytes. Salt and rounds are stored with each
// password but the algorithm is not, so another one here would make every stored password fail to
// match.
QByteArray passwordHash(const QString& password, const QByteArray& salt, int rounds) {
    constexpr auto ALGORITHM = QCryptographicHash::Sha512;
    return QPasswordDigestor::deriveKeyPbkdf2(ALGORITHM, password.toUtf8(), salt, rounds,
                                              QCryptographicHash::hashLength(ALGORITHM));
}

// Takes no salt, so that the same token gives the same hash and a session can be found by its
// primary key.
QByteArray tokenHash(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

/// The first column of the first row, unless there is none or it is NULL.
template <class T>
std::optional<T> single(const std::vector<Sqlite::Row>& rows) {
    // A missing row and a NULL look the same to the caller: `accountSetup` cannot tell an unknown
    // account from one without a set-up.
    if (rows.empty() || rows.front().front().isNull())
        return std::nullopt;
    return rows.front().front().value<T>();
}

/// A use is noted only when the last one is this old, so that not every call writes.
constexpr qint64 SESSION_USE_GRAIN = qint64(60) * 1000;

// Must agree with `LENGTH(CAST(... AS BLOB))` in the SQL, which counts bytes where a plain
// `LENGTH` of text counts characters: "é" is 2 here, not 1.
qint64 utf8Bytes(std::initializer_list<const QString*> texts) {
    qint64 bytes = 0;
    for (const QString* text : texts)
        bytes += text->toUtf8().size();
    return bytes;
}

qint64 machineNow() {
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

// Each call draws a new salt, so the same password hashed twice gives different hashes; compare
// only with `matches`. The rounds travel with the hash, so passwords made with another number of
// rounds still match.
StoredPassword StoredPassword::make(const QString& password, int rounds) {
    const QByteArray salt = randomBytes();
    return {salt, rounds, passwordHash(password, salt, rounds)};
}

bool StoredPassword::matches(const QString& password) const {
    return passwordHash(password, salt, rounds) == hash;
}

// All in one `atomically`, because `isFirstTime` marks a step as done before the step runs: a mark
// that outlived a failed step would keep it from ever running again.
Database::Database(const QString& path, int passwordRounds, Now now)
    : _sql(path), _passwordRounds(passwordRounds), _now(now ? std::move(now) : machineNow) {
    atomically([this] {
        for (const char* statement : SCHEMA)
            _sql.run(statement);
        // A new database has no row and starts from 0. Otherwise time resumes no earlier than the
        // stored value, even if the clock now shows less.
        _latest = _stored = single<qint64>(_sql.run("SELECT millis FROM latest_time WHERE id = 0")).value_or(0);
        // `_latest` equals `_stored` here, so this call is sure to store a time ahead before the
        // database is used. Plain `now` would name the constructor's parameter.
        this->now();
        // Kept answers count for their owners from here on; those kept before are forgotten within the hour.
        if (isFirstTime("kept answers counted"))
            _sql.run("ALTER TABLE kept_answers ADD COLUMN owner TEXT");
        // Support stored before it was counted counts once, for nobody in particular.
        if (isFirstTime("support use counted")) {
            // A sum without GROUP BY gives one row even for an empty table, so the row that the
            // next statement updates is there; COALESCE turns its NULL into 0.
            _sql.run("INSERT OR IGNORE INTO support_use SELECT '', COALESCE(SUM(LENGTH(CAST(email AS BLOB)) +"
                     " LENGTH(CAST(code AS BLOB)) + LENGTH(CAST(sent_at AS BLOB)) + LENGTH(CAST(basic_data AS BLOB)) +"
                     " LENGTH(CAST(league_data AS BLOB))), 0) FROM support_requests");
            _sql.run("UPDATE support_use SET bytes = bytes + (SELECT COALESCE(SUM(LENGTH(CAST(recipient AS BLOB)) +"
                     " LENGTH(CAST(subject AS BLOB)) + LENGTH(CAST(body AS BLOB))), 0) FROM mails) WHERE sender = ''");
        }
        // Accounts and their slots, made before they were counted, count for their accounts.
        if (isFirstTime("accounts counted")) {
            // `WHERE true` is for SQLite's parser, which could otherwise take ON CONFLICT for the
            // ON of a join. An account that already has a count, from support it sent, gets these
            // bytes on top. The prefix must stay the same as in `storerOf`.
            _sql.run("INSERT INTO support_use SELECT 'account ' || id, ? + LENGTH(CAST(email AS BLOB)) +"
                     " LENGTH(CAST(descriptor AS BLOB)) + COALESCE(LENGTH(CAST(setup AS BLOB)), 0) FROM accounts WHERE"
                     " true ON CONFLICT (sender) DO UPDATE SET bytes = bytes + excluded.bytes",
                     {ROW_BYTES});
            // Runs after the accounts are counted, since it only updates rows that exist. Two
            // slots with 10 and 20 bytes of text add 2 * 256 + 30 = 542; an account without slots
            // adds 0.
            _sql.run("UPDATE support_use SET bytes = bytes + (SELECT COALESCE(SUM(? + LENGTH(CAST(name AS BLOB)) +"
                     " LENGTH(CAST(provider AS BLOB)) + LENGTH(CAST(account_num AS BLOB)) +"
                     " LENGTH(CAST(descriptor AS BLOB)) + COALESCE(LENGTH(CAST(setup AS BLOB)), 0)), 0) FROM leagues"
                     " WHERE 'account ' || leagues.account = support_use.sender) WHERE sender LIKE 'account %'",
                     {ROW_BYTES});
        }
    });
}

Database::~Database() {
    // The latest time given, exactly, so that a quick restart does not run ahead of the clock.
    try {
        // Overwrites without the MAX that `now` uses, as the stored time usually has to come down:
        // with 1,060,000 stored and 1,005,000 given last, 1,005,000 is written. The error is
        // caught because one that left a destructor would end the process.
        _sql.run("INSERT INTO latest_time VALUES (0, ?) ON CONFLICT (id) DO UPDATE SET millis = excluded.millis",
                 {_latest});
    } catch (const std::runtime_error&) {
        // What is stored stays as it was: no earlier than the time given when it was stored.
    }
}

// Although const, it changes the mutable times and may write to the database.
qint64 Database::now() const {
    // A clock set back leaves the time where it was, and from there it moves on with the clock.
    const qint64 clock = _now();
    // With 100,000 given last and a clock set back to 70,000, `_ahead` becomes 30,000 and the
    // result is 100,000 again; at 75,000 on the clock it is 105,000. `_ahead` never shrinks during
    // a run, so a clock that is put right again does not make time jump back.
    _ahead = std::max(_ahead, _latest - clock);
    _latest = clock + _ahead;
    // Stored now and then, so that not every call writes, and ahead of the time given.
    if (_latest >= _stored) {
        // Writes at most once per minute of time given. After a crash the next run may therefore
        // start up to a minute ahead of the last time given, but not behind it.
        _stored = _latest + SESSION_USE_GRAIN;
        _sql.run(
            "INSERT INTO latest_time VALUES (0, ?) ON CONFLICT (id) DO UPDATE SET millis = MAX(millis, excluded.millis)",
            {_stored});
    }
    return _latest;
}

// Test and mark are one statement: RETURNING gives a row only if the name was inserted, and none
// if it was there. Call it in the same `atomically` as the work that it guards.
bool Database::isFirstTime(const QString& name) {
    return !_sql.run("INSERT OR IGNORE INTO done_once VALUES (?) RETURNING name", {name}).empty();
}

// The column's NOCASE collation makes this comparison, and the UNIQUE constraint, ignore the case
// of ASCII letters.
std::optional<int> Database::findAccount(const QString& email) const {
    return single<int>(_sql.run("SELECT id FROM accounts WHERE email = ?", {email}));
}

// The slow hashing is over before the other overload enters `atomically`.
int Database::addAccount(const QString& email, const QString& password, const QString& descriptor) {
    return addAccount(email, StoredPassword::make(password, _passwordRounds), descriptor);
}

int Database::addAccount(const QString& email, const StoredPassword& password, const QString& descriptor) {
    int account = 0;
    atomically([&] {
        const auto rows = _sql.run("INSERT INTO accounts (email, descriptor, salt, rounds, password_hash)"
                                   " VALUES (?, ?, ?, ?, ?) RETURNING id",
                                   {email, descriptor, password.salt, password.rounds, password.hash});
        account = rows.at(0).at(0).toInt();
        // An address of 20 bytes and a descriptor of 100 count as 256 + 120 = 376. Salt and hash
        // are not counted, which is why `setPassword` need not adjust anything. The set-up starts
        // as NULL and is counted by `setAccountSetup`.
        countStored(storerOf(account), ROW_BYTES + utf8Bytes({&email, &descriptor}));
    });
    return account;
}

bool Database::hasPassword(int account, const QString& password) const {
    const std::optional<StoredPassword> stored = storedPassword(account);
    return stored && stored->matches(password);
}

// Lets a caller fetch the hash here and run the slow `matches` on another thread, away from the
// database.
std::optional<StoredPassword> Database::storedPassword(int account) const {
    const auto rows = _sql.run("SELECT salt, rounds, password_hash FROM accounts WHERE id = ?", {account});
    if (rows.empty())
        return std::nullopt;
    return StoredPassword{rows[0][0].toByteArray(), rows[0][1].toInt(), rows[0][2].toByteArray()};
}

void Database::setPassword(int account, const QString& password) {
    const StoredPassword stored = StoredPassword::make(password, _passwordRounds);
    _sql.run("UPDATE accounts SET salt = ?, rounds = ?, password_hash = ? WHERE id = ?",
             {stored.salt, stored.rounds, stored.hash, account});
}

QString Database::descriptorOf(int account) const {
    return single<QString>(_sql.run("SELECT descriptor FROM accounts WHERE id = ?", {account})).value_or(QString());
}

std::optional<QString> Database::accountSetup(int account) const {
    return single<QString>(_sql.run("SELECT setup FROM accounts WHERE id = ?", {account}));
}

void Database::setAccountSetup(int account, const QString& document) {
    atomically([&] {
        // The old length has to be read before the update overwrites it. Only the difference is
        // counted: 300 bytes in place of 500 add -200.
        const qint64 old = single<qint64>(_sql.run("SELECT COALESCE(LENGTH(CAST(setup AS BLOB)), 0) FROM accounts"
                                                   " WHERE id = ?",
                                                   {account}))
                               .value_or(0);
        _sql.run("UPDATE accounts SET setup = ? WHERE id = ?", {document, account});
        countStored(storerOf(account), utf8Bytes({&document}) - old);
    });
}

QString Database::openSession(int account) {
    const qint64 now = this->now();
    // `<=` is the exact opposite of the `>` in `accountOfSession`: a session that has just reached
    // a limit has ended for both.
    _sql.run("DELETE FROM open_sessions WHERE used <= ? OR opened <= ?",
             {now - SESSION_IDLE_LIMIT, now - SESSION_LIFETIME});
    // Leaves the 15 opened last, so that the insert below makes 16. What counts is when a session
    // was opened, not when it was used; `rowid` decides between sessions opened in the same
    // millisecond.
    _sql.run("DELETE FROM open_sessions WHERE account = ? AND rowid NOT IN (SELECT rowid FROM open_sessions WHERE"
             " account = ? ORDER BY opened DESC, rowid DESC LIMIT ?)",
             {account, account, MAX_SESSIONS - 1});
    // 64 hexadecimal digits. Only the hash is stored, so the token cannot be had again after this
    // return.
    QString token = QString::fromLatin1(randomBytes().toHex());
    _sql.run("INSERT INTO open_sessions VALUES (?, ?, ?, ?)", {tokenHash(token), account, now, now});
    return token;
}

std::optional<int> Database::accountOfSession(const QString& token) {
    const qint64 now = this->now();
    const QByteArray hash = tokenHash(token);
    // Checks both limits itself, as ended sessions stay in the table until someone's next
    // `openSession`.
    const auto rows =
        _sql.run("SELECT account, used FROM open_sessions WHERE token_hash = ? AND used > ? AND opened > ?",
                 {hash, now - SESSION_IDLE_LIMIT, now - SESSION_LIFETIME});
    if (rows.empty())
        return std::nullopt;
    // The noted use may lag by almost a minute: if one is noted at 0 and the next comes at 59,999,
    // the second is not written, and an otherwise idle session ends at 7,200,000, two hours after
    // the first. The lifetime is not extended, since `opened` stays.
    if (rows[0][1].toLongLong() <= now - SESSION_USE_GRAIN)
        _sql.run("UPDATE open_sessions SET used = ? WHERE token_hash = ?", {now, hash});
    return rows[0][0].toInt();
}

std::vector<League> Database::leaguesOf(int account) const {
    // The columns must keep the order in which the loop fills `League`. The set-up is not among
    // them; `leagueSetup` reads it.
    const auto rows = _sql.run("SELECT id, name, provider, account_num, descriptor, deletes_allowed FROM leagues"
                               " WHERE account = ? ORDER BY id",
                               {account});
    std::vector<League> leagues;
    leagues.reserve(rows.size());
    for (const Sqlite::Row& row : rows) {
        leagues.push_back({row[0].toInt(), row[1].toString(), row[2].toString(), row[3].toString(), row[4].toString(),
                           row[5].toInt()});
    }
    return leagues;
}

std::optional<int> Database::ownerOf(int leagueId) const {
    return single<int>(_sql.run("SELECT account FROM leagues WHERE id = ?", {leagueId}));
}

League Database::addLeague(int account, League league) {
    atomically([&] {
        // Any `leagueId` passed in is ignored and replaced by the new one. AUTOINCREMENT is what
        // keeps an id from being given out again, even after its row is gone. The `subscription`
        // of a `League` is the `descriptor` column.
        const auto rows = _sql.run(
            "INSERT INTO leagues (account, name, provider, account_num, descriptor, deletes_allowed)"
            " VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
            {account, league.name, league.provider, league.accountNum, league.subscription, league.deletesAllowed});
        league.leagueId = rows.at(0).at(0).toInt();
        countStored(storerOf(account),
                    ROW_BYTES + utf8Bytes({&league.name, &league.provider, &league.accountNum, &league.subscription}));
    });
    return league;
}

int Database::leagueCount(int account) const {
    return single<int>(_sql.run("SELECT COUNT(*) FROM leagues WHERE account = ?", {account})).value_or(0);
}

void Database::changeLeague(int leagueId, const std::function<void()>& change) {
    // Must add up the same columns that `addLeague` and the constructor count. `ROW_BYTES` is left
    // out, as it would cancel in the difference.
    static constexpr auto BYTES = "SELECT account, LENGTH(CAST(name AS BLOB)) + LENGTH(CAST(provider AS BLOB)) +"
                                  " LENGTH(CAST(account_num AS BLOB)) + LENGTH(CAST(descriptor AS BLOB)) +"
                                  " COALESCE(LENGTH(CAST(setup AS BLOB)), 0) FROM leagues WHERE id = ?";
    atomically([&] {
        const auto before = _sql.run(BYTES, {leagueId});
        // Has to run between the two measurements. A name that grows from 4 to 10 bytes adds 6 to
        // the owner's count.
        change();
        const auto after = _sql.run(BYTES, {leagueId});
        // With no such slot both results are empty, and nothing is counted.
        if (!before.empty() && !after.empty())
            countStored(storerOf(before[0][0].toInt()), after[0][1].toLongLong() - before[0][1].toLongLong());
    });
}

void Database::setLeague(int leagueId, const QString& name, const QString& provider, const QString& accountNum) {
    changeLeague(leagueId, [&] {
        _sql.run("UPDATE leagues SET name = ?, provider = ?, account_num = ? WHERE id = ?",
                 {name, provider, accountNum, leagueId});
    });
}

void Database::setDescriptor(int leagueId, const QString& descriptor) {
    changeLeague(leagueId, [&] { _sql.run("UPDATE leagues SET descriptor = ? WHERE id = ?", {descriptor, leagueId}); });
}

// The descriptor stays, and with it its bytes: a slot with 300 bytes of text, 40 of them
// descriptor, gives back 260.
void Database::resetLeague(int leagueId, int deletesLeft) {
    changeLeague(leagueId, [&] {
        _sql.run("UPDATE leagues SET name = '', provider = '', account_num = '', setup = NULL, deletes_allowed = ?"
                 " WHERE id = ?",
                 {deletesLeft, leagueId});
    });
}

std::optional<QString> Database::leagueSetup(int leagueId) const {
    return single<QString>(_sql.run("SELECT setup FROM leagues WHERE id = ?", {leagueId}));
}

void Database::setLeagueSetup(int leagueId, const QString& document) {
    changeLeague(leagueId, [&] { _sql.run("UPDATE leagues SET setup = ? WHERE id = ?", {document, leagueId}); });
}

void Database::addSupportRequest(const SupportRequest& request, const QString& sender) {
    atomically([&] {
        _sql.run("INSERT INTO support_requests (email, code, sent_at, basic_data, league_data) VALUES (?, ?, ?, ?, ?)",
                 {request.email, request.code, request.sentAt, request.basicData, request.leagueData});
        countStored(sender, ROW_BYTES + bytesOf(request));
    });
}

// Ids grow with each insert, so ordering by them gives the oldest first without relying on
// `sentAt`, which is text from the app.
std::vector<SupportRequest> Database::supportRequests() const {
    std::vector<SupportRequest> requests;
    for (const auto& row :
         _sql.run("SELECT email, code, sent_at, basic_data, league_data FROM support_requests ORDER BY id"))
        requests.push_back(
            {row[0].toString(), row[1].toString(), row[2].toString(), row[3].toString(), row[4].toString()});
    return requests;
}

void Database::addMail(const Mail& mail, const QString& sender) {
    atomically([&] {
        _sql.run("INSERT INTO mails (recipient, subject, body) VALUES (?, ?, ?)", {mail.to, mail.subject, mail.body});
        countStored(sender, ROW_BYTES + bytesOf(mail));
    });
}

// The text alone; `addSupportRequest` puts `ROW_BYTES` on top. Being static, it can weigh a
// request before it is stored.
qint64 Database::bytesOf(const SupportRequest& request) {
    return utf8Bytes({&request.email, &request.code, &request.sentAt, &request.basicData, &request.leagueData});
}

qint64 Database::bytesOf(const Mail& mail) {
    return utf8Bytes({&mail.to, &mail.subject, &mail.body});
}

// The first count for an owner creates its row, later ones add to it, and a negative number takes
// away. Despite the names of table and column, this holds every kind of owner and storage. Call it
// inside the `atomically` that makes the change, so that neither stands without the other.
void Database::countStored(const QString& owner, qint64 bytes) {
    _sql.run("INSERT INTO support_use VALUES (?, ?) ON CONFLICT (sender) DO UPDATE SET bytes = bytes + excluded.bytes",
             {owner, bytes});
}

qint64 Database::storedBytesOf(const QString& owner) const {
    return single<qint64>(_sql.run("SELECT bytes FROM support_use WHERE sender = ?", {owner})).value_or(0);
}

// SUM over no rows is NULL, which `single` turns into nothing and this into 0.
qint64 Database::storedBytes() const {
    return single<qint64>(_sql.run("SELECT SUM(bytes) FROM support_use")).value_or(0);
}

// MAX with two arguments works row by row: with a share of 1,000, accounts that store 1,500, 800
// and 3,000 give 3 accounts and 500 + 0 + 2,000 = 2,500 beyond. Accounts are told from other
// owners by the prefix alone, so no other kind of owner may start with it.
Database::AccountsUse Database::accountsUse(qint64 share) const {
    const auto rows = _sql.run("SELECT COUNT(*), COALESCE(SUM(MAX(bytes - ?, 0)), 0) FROM support_use"
                               " WHERE sender LIKE 'account %'",
                               {share});
    return {rows.at(0).at(0).toInt(), rows.at(0).at(1).toLongLong()};
}

std::vector<Mail> Database::mails() const {
    std::vector<Mail> stored;
    for (const auto& row : _sql.run("SELECT recipient, subject, body FROM mails ORDER BY id"))
        stored.push_back({row[0].toString(), row[1].toString(), row[2].toString()});
    return stored;
}

void Database::rememberCaller(const KnownCaller& known, int keep, qint64 keptFor) {
    atomically([&] {
        // MAX keeps the later time if reports arrive out of order.
        _sql.run("INSERT INTO known_callers VALUES (?, ?, ?) ON CONFLICT (name, caller) DO UPDATE SET"
                 " last_right = MAX(last_right, excluded.last_right)",
                 {known.name, known.caller, known.when});
        // Touches this name only, and measures age from `known.when` rather than from the clock.
        // With `keep` at 16, a 17th address pushes out the one whose last right password is
        // oldest, which can be the one just inserted.
        _sql.run("DELETE FROM known_callers WHERE name = ? AND (last_right <= ? OR caller NOT IN (SELECT caller FROM"
                 " known_callers WHERE name = ? ORDER BY last_right DESC LIMIT ?))",
                 {known.name, known.when - keptFor, known.name, keep});
    });
}

// In no set order, and possibly with addresses past their time, since `rememberCaller` clears only
// the name it is given; `when` lets the reader judge.
std::vector<Database::KnownCaller> Database::knownCallers() const {
    std::vector<KnownCaller> known;
    for (const auto& row : _sql.run("SELECT name, caller, last_right FROM known_callers"))
        known.push_back({row[0].toString(), row[1].toString(), row[2].toLongLong()});
    return known;
}

void Database::keepAnswer(const QByteArray& key, const KeptAnswer& answer, const QString& owner, qint64 keptFor) {
    atomically([&] {
        // Comes first so that an outdated answer under the same key makes room; otherwise the
        // insert below would be ignored in its favour.
        forgetAnswers(keptFor);
        // A kept answer counts as a row with its key and packet, here and where it is forgotten.
        const auto kept =
            _sql.run("INSERT OR IGNORE INTO kept_answers (call_key, packet, account, kept, owner)"
                     " VALUES (?, ?, ?, ?, ?) RETURNING LENGTH(call_key) + LENGTH(packet)",
                     {key, answer.packet, answer.account ? QVariant(*answer.account) : QVariant(), now(), owner});
        // No row means that the key already had an answer: the first one stays and nothing is
        // counted twice. A key of 32 bytes with a packet of 1,000 counts as 256 + 1,032 = 1,288.
        if (!kept.empty())
            countStored(owner, ROW_BYTES + kept[0][0].toLongLong());
    });
}

void Database::forgetAnswers(qint64 keptFor) {
    atomically([&] {
        // RETURNING hands back the lengths of the very rows deleted, so exactly what `keepAnswer`
        // counted is taken off again.
        const auto forgotten =
            _sql.run("DELETE FROM kept_answers WHERE kept <= ? RETURNING owner, LENGTH(call_key) + LENGTH(packet)",
                     {now() - keptFor});
        for (const Sqlite::Row& row : forgotten) {
            // Rows kept before the `owner` column existed have NULL there and were never counted,
            // so nothing may be taken off for them.
            if (!row[0].isNull())
                countStored(row[0].toString(), -(ROW_BYTES + row[1].toLongLong()));
        }
    });
}

std::optional<Database::KeptAnswer> Database::keptAnswer(const QByteArray& key, qint64 keptFor) const {
    const auto rows =
        _sql.run("SELECT packet, account FROM kept_answers WHERE call_key = ? AND kept > ?", {key, now() - keptFor});
    if (rows.empty())
        return std::nullopt;
    // NULL means that the answer belongs to no account; a bare `toInt` would turn it into account
    // 0.
    return KeptAnswer{rows[0][0].toByteArray(), rows[0][1].isNull() ? std::nullopt : std::optional(rows[0][1].toInt())};
}

} // namespace tessellor::local
