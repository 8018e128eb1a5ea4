/*
 * Wraps one Qt connection to SQLite, known to Qt by a random name, so that several objects can be
 * open side by side. run() looks the connection up by that name and turns a Qt error into an
 * exception, which is also what makes atomically() roll back.
 */
#include "local_server/application/sqlite.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <stdexcept>

namespace tessellor::local {

namespace {

[[noreturn]] void fail(const QString& reason) {
    throw std::runtime_error("database: " + reason.toStdString());
}

/// SQLite gives its journal the permissions of the database.
void makePrivateFile(const QString& path) {
    constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;
    // Append creates a missing file without emptying an existing one. The permissions given to
    // open() count only for a new file, so setPermissions() covers one that was there before.
    QFile file(path);
    if (!file.open(QIODevice::Append, OWNER_ONLY) || !file.setPermissions(OWNER_ONLY))
        fail(path + ": " + file.errorString());
}

/// Qt binds a null QString as NULL, where we mean the empty text.
QVariant neverNull(const QVariant& parameter) {
    return parameter.typeId() == QMetaType::QString && parameter.toString().isNull() ? QString("") : parameter;
}

} // namespace

Sqlite::Sqlite(const QString& path) : _connection(QUuid::createUuid().toString()) {
    if (!path.isEmpty())
        makePrivateFile(path);
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", _connection);
    database.setDatabaseName(path.isEmpty() ? ":memory:" : path);
    if (!database.open())
        fail(database.lastError().text());
}

Sqlite::~Sqlite() {
    QSqlDatabase::removeDatabase(_connection);
}

std::vector<Sqlite::Row> Sqlite::run(const char* statement, const QVariantList& parameters) const {
    QSqlQuery query(QSqlDatabase::database(_connection));
    if (!query.prepare(statement))
        fail(query.lastError().text());
    for (const QVariant& parameter : parameters)
        query.addBindValue(neverNull(parameter));
    if (!query.exec())
        fail(query.lastError().text());

    std::vector<Row> rows;
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < query.record().count(); ++column)
            row.append(query.value(column));
    }
    return rows;
}

void Sqlite::atomically(const std::function<void()>& work) const {
    run("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE must follow. In
        // nested calls the savepoints share one name, and SQLite takes the innermost.
        run("ROLLBACK TO work");
        run("RELEASE work");
        throw;
    }
    run("RELEASE work");
}

} // namespace tessellor::local
