#pragma once

#include "ui/shell/page_number.h"

#include <QPointer>
#include <QQuickItem>

#include <map>

namespace tessellor {

/// The part of the window that holds the pages' views. Each is made when its page is first shown.
class PageHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;
    ~PageHost() override;

protected:
    void componentComplete() override;

private:
    void showCurrentPage();

    std::map<PageNumber, QPointer<QQuickItem>> _views;
};

} // namespace tessellor
