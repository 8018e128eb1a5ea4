/*
 * Adds up by SQL what an account's rows hold and reads the server's own counter, so that a test
 * can compare the two. Each query method opens the database anew from its path and keeps no
 * connection between calls.
 */
#include "support/server/stored_rows.h"

#include "local_server/application/database.h"
#include "local_server/application/sqlite.h"

namespace tessellor {

using local::Database;
using local::Sqlite;

qint64 StoredRows::recountOf(int account) const {
    const Sqlite sql(_path);
    // Bound in the order of the question marks: the fixed charge for a row, then the account. The
    // three queries below share the pair.
    const QVariantList parameters{Database::ROW_BYTES, account};
    // The casts make LENGTH count bytes instead of characters: "é" in UTF-8 counts 2, not 1. A
    // NULL set-up has to become 0, or the whole sum would be NULL. The account's row must exist,
    // as the first row is read unconditionally.
    const qint64 own = sql.run("SELECT ? + LENGTH(CAST(email AS BLOB)) + LENGTH(CAST(descriptor AS BLOB)) +"
                               " COALESCE(LENGTH(CAST(setup AS BLOB)), 0) FROM accounts WHERE id = ?",
                               parameters)
                           .at(0)
                           .at(0)
                           .toLongLong();
    // The row charge stands inside SUM, so three slots add it three times. Without slots SUM gives
    // NULL, which the outer COALESCE turns into 0.
    const qint64 slotBytes =
        sql.run("SELECT COALESCE(SUM(? + LENGTH(CAST(name AS BLOB)) + LENGTH(CAST(provider AS BLOB)) +"
                " LENGTH(CAST(account_num AS BLOB)) + LENGTH(CAST(descriptor AS BLOB)) +"
                " COALESCE(LENGTH(CAST(setup AS BLOB)), 0)), 0) FROM leagues WHERE account = ?",
                parameters)
            .at(0)
            .at(0)
            .toLongLong();
    // The owner is stored as text: account 12 is matched as 'account 12'.
    const qint64 kept = sql.run("SELECT COALESCE(SUM(? + LENGTH(call_key) + LENGTH(packet)), 0) FROM kept_answers"
                                " WHERE owner = 'account ' || ?",
                                parameters)
                            .at(0)
                            .at(0)
                            .toLongLong();
    return own + slotBytes + kept;
}

qint64 StoredRows::countedOf(int account) const {
    const Sqlite sql(_path);
    const auto rows = sql.run("SELECT bytes FROM support_use WHERE sender = 'account ' || ?", {account});
    // An account without a row in the table counts as 0.
    return rows.empty() ? 0 : rows[0][0].toLongLong();
}

int StoredRows::sessionsOf(int account) const {
    return Sqlite(_path).run("SELECT COUNT(*) FROM open_sessions WHERE account = ?", {account}).at(0).at(0).toInt();
}

int StoredRows::keptAnswers() const {
    return Sqlite(_path).run("SELECT COUNT(*) FROM kept_answers").at(0).at(0).toInt();
}

bool StoredRows::isWhole() const {
    // SQLite answers with the single row "ok" for a sound file and with descriptions of the
    // problems otherwise.
    const auto rows = Sqlite(_path).run("PRAGMA integrity_check");
    return rows.size() == 1 && rows[0][0].toString() == "ok";
}

} // namespace tessellor
