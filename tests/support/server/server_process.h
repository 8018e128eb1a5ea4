#pragma once

#include "platform/settings.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tessellor {

/// The real `tessellor-local` in a process of its own, with a state folder that lasts as long as this object.
class ServerProcess {
public:
    /// With `openFiles`, its limit on open files, soft and hard, is that.
    explicit ServerProcess(int openFiles = 0) : _openFiles(openFiles) { start(); }
    ~ServerProcess() { kill(); }

    /// After `kill`, starts it again on the state that it left.
    void start();
    /// Gives it no chance to finish what it is doing.
    void kill();

    /// They point the app at it. Waits until it is ready, and throws `std::runtime_error` if it never is.
    SettingValues settings() const;
    QString databasePath() const { return _state.filePath("tessellor.sqlite"); }
    qint64 processId() const { return _process.processId(); }
    /// What its process holds in memory now, and the most that it has, in bytes; from the system's own count.
    qint64 residentBytes() const;
    qint64 mostResidentBytes() const;

private:
    QString settingsPath() const { return _state.filePath("tessellor.ini"); }

    int _openFiles;
    QTemporaryDir _state;
    QProcess _process;
};

} // namespace tessellor
