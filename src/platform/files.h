#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessellor {

inline constexpr qint64 MAX_FILE_BYTES = qint64(64) << 20;

/// Nothing when the file cannot be read or is larger than `maxBytes`.
std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes = MAX_FILE_BYTES);

/// All or nothing: after a failure or a crash the file is as it was. Missing folders are made.
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& bytes);

/// Missing folders are made.
bool appendToFile(const QString& path, const QByteArray& bytes);

/// Replaces "/", "\", ":" and control characters by "_", so that outside text cannot choose a folder.
QString safeFileName(QString name);

} // namespace tessellor
