#pragma once

#include "ui/shell/abstract_page.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessellor {

/// The bar above the pages: the shown page's title, and the buttons for its instructions, the linked accounts and the
/// menu.
class Header : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QString headerText READ headerText NOTIFY changed)
    Q_PROPERTY(QString leagueName MEMBER _leagueName NOTIFY changed)
    Q_PROPERTY(bool showsLogins READ showsLogins NOTIFY changed)

public:
    void show(const PageHeader& page, const QString& leagueName);

    QString headerText() const { return _page.headerText; }
    bool showsLogins() const { return _page.showsLogins && !_page.isRegistration; }

    Q_INVOKABLE void showLogin();
    Q_INVOKABLE void showInfo();
    Q_INVOKABLE void showMenu();

signals:
    void changed();

private:
    PageHeader _page;
    QString _leagueName;
};

} // namespace tessellor
