/*
 * Follows the home view's page changes: creates a page's view on its first showing, then keeps it
 * and only switches visibility.
 */
#include "ui/shell/window/page_host.h"

#include "ui/shell/abstract_page.h"
#include "ui/shell/home_view.h"

namespace tessellor {

PageHost::~PageHost() {
    // An item does not delete its visual children by itself, only its `QObject` children.
    qDeleteAll(childItems());
}

void PageHost::componentComplete() {
    QQuickItem::componentComplete();
    connect(&homeView(), &PelmarkMobileFinalHomeView::pageChanged, this, &PageHost::showCurrentPage);
    // The signal reports later changes only, so the page that is current already is shown by hand.
    showCurrentPage();
}

void PageHost::showCurrentPage() {
    const PageNumber current = homeView().getCurrentPage();
    if (AbstractPage* page = homeView().page(current); page && !_views[current])
        _views[current] = page->createView(*this);
    for (const auto& [number, view] : _views) {
        if (!view)
            continue;
        view->setVisible(number == current);
        // Else an input of a hidden page would go on taking keys.
        if (number != current)
            view->setFocus(false);
    }
}

} // namespace tessellor
