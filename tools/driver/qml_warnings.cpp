/*
 * Stands in as Qt's message handler, keeps the warnings that name a QML file, and passes each
 * message on.
 */
#include "driver/qml_warnings.h"

namespace tessellor {

QmlWarnings::QmlWarnings() {
    _current = this;
    _previousHandler = qInstallMessageHandler(&QmlWarnings::record);
}

QmlWarnings::~QmlWarnings() {
    // Comes first, as record() dereferences `_current`.
    qInstallMessageHandler(_previousHandler);
    _current = nullptr;
}

void QmlWarnings::record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(".qml:"))
        _current->_warnings << message;
    _current->_previousHandler(type, context, message);
}

} // namespace tessellor
