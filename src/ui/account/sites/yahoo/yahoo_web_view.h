#pragma once

#include "ui/style/popup_controller.h"

#include <QUrl>

namespace tessellor {

/// Yahoo's own sign-in, over the whole window. It hands the authorisation over and closes when the sign-in reaches its
/// last page. Make a new one for each opening, with `showPopup`.
class YahooAuthenticationStageWebView : public tessellor::PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QUrl signInPage READ signInPage CONSTANT)

public:
    YahooAuthenticationStageWebView();

    static QUrl signInPage();
    /// The address and the title may hold secrets.
    Q_INVOKABLE void readPage(const QUrl& address, const QString& title);

signals:
    /// The view is to load `signInPage` again.
    void restarted();
};

} // namespace tessellor
