#include "ui/style/view_controller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace tessellor {

ViewController::ViewController(QString view) : _view(std::move(view)) {
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

ViewController::~ViewController() {
    // Left to ~QObject, the views would first see their controller turn null and evaluate every binding against that.
    qDeleteAll(findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
}

QQuickItem* ViewController::createView(QQuickItem& host, QVariantMap properties) {
    properties.insert("controller", QVariant::fromValue(this));
    properties.insert("parent", QVariant::fromValue(&host));
    QQmlComponent component(qmlEngine(&host), QUrl("qrc:/qt/qml/Tessellor/" + _view + ".qml"));
    auto* view = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    if (!view)
        qFatal("Cannot make the view %s: %s", qPrintable(_view), qPrintable(component.errorString()));
    view->setParent(this);
    return view;
}

} // namespace tessellor
