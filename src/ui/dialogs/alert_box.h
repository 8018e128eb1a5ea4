#pragma once

#include "league/services/utility.h"
#include "platform/single_instance.h"
#include "ui/style/popup_controller.h"

#include <QVariantList>

#include <deque>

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

    /// `flags` are `Alert` buttons. While another alert is open, this one waits its turn: alerts come in the order in
    /// which they were shown, except that those that an answer's handler shows come next. Closing the box without an
    /// answer, as logging off does, drops all that wait.
    void show(const QString& message, const QString& title = {}, int flags = Alert::OK, CloseHandler onClose = {});
    /// Call these right before `show`: they hold for one alert.
    void setYesLabel(const QString& label) { _labels.yes = label; }
    void setNoLabel(const QString& label) { _labels.no = label; }

    Q_INVOKABLE void press(int button);

    const QString& message() const { return _box.message; }
    const QString& title() const { return _box.title; }
    /// From left to right, each with its "flag", "name", "label" and whether it "isMain".
    QVariantList buttons() const;

private:
    struct Labels {
        QString yes = "Yes";
        QString no = "No";
    };
    struct Box {
        QString message;
        QString title;
        int flags = 0;
        Labels labels;
        CloseHandler onClose;
    };

    void showNext();
    void onClosed() override;

    Box _box;
    Labels _labels;
    std::deque<Box> _waiting;
    bool _isAnswered = false;
    int _drops = 0; ///< How often the waiting alerts were dropped.
};

} // namespace tessellor
