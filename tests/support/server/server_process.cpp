/*
 * Runs the server as a child process and reads its memory use from /proc. The settings file
 * doubles as the sign of readiness: start() deletes it, and settings() runs the event loop until
 * it exists again.
 */
#include "support/server/server_process.h"

#include "support/platform/event_loop.h"

#include <QCoreApplication>
#include <QFile>

#include <sys/resource.h>

#include <stdexcept>

namespace tessellor {

namespace {

/// A line of /proc's status, such as `VmRSS`, in bytes.
qint64 statusLine(qint64 processId, const QByteArray& key) {
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon keeps a key from matching a longer one that begins alike. A line "VmRSS:
        // 2048 kB" is cut to "2048" and gives 2097152 bytes.
        if (line.startsWith(key + ':'))
            return line.sliced(key.size() + 1).trimmed().split(' ').constFirst().toLongLong() * 1024;
    }
    return -1;
}

} // namespace

qint64 ServerProcess::residentBytes() const {
    return statusLine(processId(), "VmRSS");
}

qint64 ServerProcess::mostResidentBytes() const {
    return statusLine(processId(), "VmHWM");
}

void ServerProcess::start() {
    // A file left from the run before a kill() would let settings() return before the new process
    // is ready.
    QFile::remove(settingsPath());
    if (_openFiles > 0) {
        // The modifier runs in the child before the server program is loaded, so the test process
        // keeps its own limit.
        _process.setChildProcessModifier([openFiles = rlim_t(_openFiles)] {
            const rlimit limit{openFiles, openFiles};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
    }
    _process.start(QCoreApplication::applicationDirPath() + "/tessellor-local", {"--state", _state.path()});
}

void ServerProcess::kill() {
    _process.kill();
    // Waits for the exit because QProcess does not start again while its process is still running.
    _process.waitForFinished();
}

SettingValues ServerProcess::settings() const {
    if (!runEventLoopUntil([&] { return QFile::exists(settingsPath()); }))
        throw std::runtime_error("the local server does not start");
    return loadSettings(settingsPath());
}

} // namespace tessellor
