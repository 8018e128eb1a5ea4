#include "ui/account/sites/yahoo/yahoo_web_view.h"

#include "league/services/global.h"
#include "sites/yahoo/client.h"
#include "sites/yahoo/relay.h"

namespace tessellor {

namespace {

/// The title of a dead end in which Yahoo's redirects sometimes land.
constexpr auto DEAD_END = "Cycle Prohibited";

} // namespace

YahooAuthenticationStageWebView::YahooAuthenticationStageWebView()
    : PopupController("Account/YahooWebView", Modality::Modal, Dismissal::BackKey) {
    // The list is long, and can come down while the user types.
    YahooAPI::instance().loadPlayers();
}

QUrl YahooAuthenticationStageWebView::signInPage() {
    return Global::YAHOO_AUTH_FILES_URL();
}

void YahooAuthenticationStageWebView::readPage(const QUrl& address, const QString& title) {
    if (!isOpen())
        return;
    if (title == DEAD_END) {
        YahooAPI::instance().loadPlayers();
        emit restarted();
    } else if (std::optional<YahooOAuth> values = yahoo::readCompletionPage(address, title)) {
        YahooAPIAuthentication::instance().getAuthParam(std::move(*values));
        close();
    }
}

} // namespace tessellor
