#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessellor {

/// The message line of a form: one text at a time, a refusal or a notice. `FormMessageLine` shows it.
class FormMessage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool isError READ isError NOTIFY changed)

public:
    void showError(const QString& text) { set(text, true); }
    void showNotice(const QString& text) { set(text, false); }
    void clear() { set({}, false); }

    const QString& text() const { return _text; }
    bool isError() const { return _isError; }

signals:
    void changed();

private:
    void set(const QString& text, bool isError) {
        if (text == _text && isError == _isError)
            return;
        _text = text;
        _isError = isError;
        emit changed();
    }

    QString _text;
    bool _isError = false;
};

} // namespace tessellor
