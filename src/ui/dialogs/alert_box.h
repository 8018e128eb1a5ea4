#pragma once

#include "league/services/utility.h"
#include "platform/single_instance.h"
#include "ui/style/popup_controller.h"

#include <QVariantList>

namespace tessellor {

/// The one simple modal message: a text, perhaps a title, and up to four buttons.
class AlertBox : public PopupController, public SingleInstance<AlertBox> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY changed)

public:
    using CloseHandler = std::function<void(int button)>;

    AlertBox();

    /// `flags` are `Alert` buttons. An alert that is still open goes, with its labels, and its handler never runs.
    void show(const QString& message, const QString& title = {}, int flags = Alert::OK, CloseHandler onClose = {});
    /// Call these right before `show`: they hold for one alert.
    void setYesLabel(const QString& label) { _box.yesLabel = label; }
    void setNoLabel(const QString& label) { _box.noLabel = label; }

    Q_INVOKABLE void press(int button);

    const QString& message() const { return _box.message; }
    const QString& title() const { return _box.title; }
    /// From left to right, each with its "flag", "name", "label" and whether it "isMain".
    QVariantList buttons() const;

private:
    struct Box {
        QString message;
        QString title;
        int flags = 0;
        QString yesLabel = "Yes";
        QString noLabel = "No";
        CloseHandler onClose;
    };

    void onClosed() override { _box = {}; }

    Box _box;
};

} // namespace tessellor
