#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <vector>

namespace tessellor::local {

/// A connection to an SQLite database. Every failure is a `std::runtime_error`.
class Sqlite {
public:
    using Row = QVariantList;

    /// Makes a missing file, and leaves it readable by its owner alone. An empty path gives a database in memory.
    explicit Sqlite(const QString& path);
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    ~Sqlite();

    /// The statement is a literal by its type, so outside data can only get in as a bound parameter.
    std::vector<Row> run(const char* statement, const QVariantList& parameters = {}) const;
    /// The work takes effect as a whole or, if it throws, not at all. Calls may be nested.
    void atomically(const std::function<void()>& work) const;

private:
    QString _connection;
};

} // namespace tessellor::local
