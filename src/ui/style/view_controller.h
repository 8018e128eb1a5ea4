#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace tessellor {

/// The logic of one page or popup. It names the QML file that lays it out, and works just as well without a window.
class ViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")

public:
    /// `view` is a module and a file: "Shell/AboutUsView" is src/ui/shell/AboutUsView.qml.
    explicit ViewController(QString view);
    ~ViewController() override;

    /// Makes the view inside `host`. It gets this object as its `controller` and never outlives it.
    QQuickItem* createView(QQuickItem& host, QVariantMap properties = {});

signals:
    /// One notice for all of a controller's properties: a screen is too small to gain from finer ones.
    void changed();

private:
    QString _view;
};

} // namespace tessellor
