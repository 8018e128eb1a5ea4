/*
 * Reads and writes whole files and turns text into a file name. Failures come back as an empty
 * optional or as false, not as exceptions.
 */
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tessellor {
namespace {

bool makeFolderFor(const QString& path) {
    return QFileInfo(path).dir().mkpath(".");
}

} // namespace

std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    // The size is compared before anything is read, so an oversized file is not loaded first.
    if (!QFileInfo(path).isFile() || file.size() > maxBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the target only in commit(), so a failure
    // in any earlier step leaves the target alone.
    return makeFolderFor(path) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool appendToFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return makeFolderFor(path) && file.open(QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

QString safeFileName(QString name) {
    for (QChar& c : name) {
        if (c == '/' || c == '\\' || c == ':' || c.category() == QChar::Other_Control)
            c = '_';
    }
    return name;
}

} // namespace tessellor
