/*
 * Enters a page controller in the home view's table for as long as it lives, and passes changes of
 * its header on to the bars.
 */
#include "ui/shell/abstract_page.h"

#include "ui/shell/home_view.h"

namespace tessellor {

AbstractPage::AbstractPage(PageNumber number, QString view, PageHeader header)
    : ViewController(std::move(view)), _number(number), _header(std::move(header)) {
    homeView().addPage(*this);
}

AbstractPage::~AbstractPage() {
    homeView().removePage(*this);
}

bool AbstractPage::isShown() const {
    return homeView().getCurrentPage() == _number;
}

void AbstractPage::setHeader(const PageHeader& header) {
    _header = header;
    // A hidden page needs no redraw: navigating to it reads its header anew.
    if (isShown())
        homeView().updateBars();
}

} // namespace tessellor
