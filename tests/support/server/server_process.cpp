#include "support/server/server_process.h"

#include "support/platform/event_loop.h"

#include <QCoreApplication>
#include <QFile>

#include <stdexcept>

namespace tessellor {

void ServerProcess::start() {
    QFile::remove(settingsPath());
    _process.start(QCoreApplication::applicationDirPath() + "/tessellor-local", {"--state", _state.path()});
}

void ServerProcess::kill() {
    _process.kill();
    _process.waitForFinished();
}

SettingValues ServerProcess::settings() const {
    if (!runEventLoopUntil([&] { return QFile::exists(settingsPath()); }))
        throw std::runtime_error("the local server does not start");
    return loadSettings(settingsPath());
}

} // namespace tessellor
