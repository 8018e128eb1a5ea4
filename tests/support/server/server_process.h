#pragma once

#include "platform/settings.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tessellor {

/// The real `tessellor-local` in a process of its own, with a state folder that lasts as long as this object.
class ServerProcess {
public:
    ServerProcess() { start(); }
    ~ServerProcess() { kill(); }

    /// After `kill`, starts it again on the state that it left.
    void start();
    /// Gives it no chance to finish what it is doing.
    void kill();

    /// They point the app at it. Waits until it is ready, and throws `std::runtime_error` if it never is.
    SettingValues settings() const;
    QString databasePath() const { return _state.filePath("tessellor.sqlite"); }

private:
    QString settingsPath() const { return _state.filePath("tessellor.ini"); }

    QTemporaryDir _state;
    QProcess _process;
};

} // namespace tessellor
