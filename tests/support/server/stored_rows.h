#pragma once

#include <QString>

namespace tessellor {

/// Reads a local server's database file as it lies on disk, beside the server.
class StoredRows {
public:
    explicit StoredRows(QString databasePath) : _path(std::move(databasePath)) {}

    /// What an account holds by its rows, counted as the server counts it: its own row, its slots and the first answers
    /// kept for it. (Tickets and mails that it sent signed in are not told apart from others' here.)
    qint64 recountOf(int account) const;
    /// What the server has counted for it.
    qint64 countedOf(int account) const;
    int sessionsOf(int account) const;
    int keptAnswers() const;
    /// SQLite's own check of the file.
    bool isWhole() const;

private:
    QString _path;
};

} // namespace tessellor
