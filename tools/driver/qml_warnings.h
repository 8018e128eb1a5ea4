#pragma once

#include <QStringList>
#include <QtGlobal>

namespace tessellor {

/// Collects, for as long as it lives, every warning that points into a QML file: those of `QQmlEngine::warnings`, and
/// those that layouts and anchors only log.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    const QStringList& all() const { return _warnings; }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static inline QmlWarnings* _current = nullptr;
    QtMessageHandler _previousHandler;
    QStringList _warnings;
};

} // namespace tessellor
