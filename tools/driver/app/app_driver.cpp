/*
 * Runs the whole app against a local server and steers it as a user would, by tapping and typing
 * into named controls. restart() builds the app and attaches the driver to its window; signIn()
 * and openLeague() then bring it to a loaded league. Most steps end in a wait, since the app goes
 * on working after a tap. Links meant for the browser are caught and listed instead of opened.
 */
#include "driver/app/app_driver.h"

#include "app/window/pelmark_mobile.h"
#include "league/services/global.h"
#include "server/account_profile.h"
#include "startup/start_up.h"
#include "ui/account/page/account.h"
#include "ui/dialogs/msg.h"
#include "ui/shell/home_view.h"
#include "ui/style/popup_controller.h"
#include "ui/style/popup_stack.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QQuickItem>
#include <QUrl>

namespace tessellor {

/// Takes the browser's place for as long as it lives.
class BrowserRecorder : public QObject {
    Q_OBJECT

public:
    BrowserRecorder() {
        for (const char* scheme : SCHEMES)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~BrowserRecorder() override {
        // The handler must go with its object, or Qt would be left with a receiver that no longer
        // exists.
        for (const char* scheme : SCHEMES)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    // Qt calls this by the name given to setUrlHandler, so it has to stay invokable and keep its
    // name.
    Q_INVOKABLE void open(const QUrl& address) { addresses << address.toString(QUrl::FullyEncoded); }

    QStringList addresses;

private:
    static constexpr const char* SCHEMES[] = {"http", "https"};
};

local::LocalServerOptions quickServerOptions(int week) {
    return {.week = week, .size = SampleSize::Small, .passwordRounds = 1};
}

AppDriver::AppDriver(const local::LocalServerOptions& options)
    : _local(options), _browser(std::make_unique<BrowserRecorder>()) {
    // The recorder is already in place here, so links opened during the first start are caught
    // too.
    restart();
}

AppDriver::~AppDriver() = default;

void AppDriver::restart(const SettingValues& settings) {
    SettingValues values = settings;
    // As with a standard map, insert() leaves existing keys alone, so the settings passed in win
    // over the quick pacing and over the server's own.
    values.insert({"pacing", "quick"});
    values.insert(server().settings().begin(), server().settings().end());

    // The old app must be gone before the next is built; assigning alone would construct the new
    // one while the old still lives. Both use the same home path, so files kept there outlast a
    // restart.
    _app.reset();
    _app = std::make_unique<PelmarkMobile>(values, _home.path());
    QObject::connect(&Msg::instance(), &Msg::shown, [this](const QString& id, bool isError) {
        if (isError)
            _errorsShown.append(id);
    });
    attach(_app->window());
    resize(PHONE);
    waitFor("homeView");
}

void AppDriver::signIn() {
    submitSignIn(server().options().email, server().options().password);
    waitFor("myLeagues");
    waitUntil("the account's set-up", AccountProfile::loadCompleted);
}

void AppDriver::submitSignIn(const QString& email, const QString& password) {
    // The guest layout has to be left first; if it is not shown, the form is expected to be there
    // already.
    if (isShown("guestLayout"))
        tap("guestLayout/signIn");
    type("loginForm/email", email);
    type("loginForm/password", password);
    tap("loginForm/login");
}

LeaguePtr AppDriver::slotOf(const QString& provider, int skip) {
    for (const LeaguePtr& league : AccountProfile::leagues()) {
        // The skip counts down only on slots of the wanted provider, because && stops at the first
        // mismatch. With providers A, B, A and a skip of 1 for A, the third slot is returned.
        if (league->provider == provider && skip-- == 0)
            return league;
    }
    throw DriverError("The account has no such slot of " + provider);
}

LeaguePtr AppDriver::tapSlot(const QString& provider, int skip) {
    const LeaguePtr league = slotOf(provider, skip);
    if (homeView().getCurrentPage() != PageNumber::Account)
        homeView().pageNavigation(PageNumber::Account, false);
    tap(rowOf(*league));
    return league;
}

LeaguePtr AppDriver::startLeague(const QString& provider, int skip) {
    const LeaguePtr league = slotOf(provider, skip);
    // Closes the running league before another is selected, and restarts the calculator last, when
    // the selection and product type are set.
    homeView().closeLeague();
    AccountProfile::setSelectedLeague(league);
    AccountProfile::loadRightProductType(*league);
    homeView().restartSeasonCalculator();
    return league;
}

int AppDriver::waitForLeague() {
    int dismissed = 0;
    waitUntil("the league to load", [&] {
        // A load may stop at a popup until it is answered, so each pass dismisses the top one. The
        // count tells the caller how many there were.
        if (PopupController* popup = PopupStack::instance().top(); popup && Global::IsPopupOpen()) {
            popup->dismiss();
            ++dismissed;
        }
        return !StartUp::runningCalculations();
    });
    return dismissed;
}

void AppDriver::openLeague(const QString& provider, int skip) {
    if (!AccountProfile::isSignedIn())
        signIn();
    // A provider with forms is opened by a tap on its slot; for others the league is started
    // directly, without the account page.
    if (Account::instance().formsOf(provider))
        tapSlot(provider, skip);
    else
        startLeague(provider, skip);
    waitForLeague();
}

void AppDriver::openYahooSignIn() {
    tap("yahooSessionForm/Authenticate");
    waitUntil("Yahoo's sign-in page",
              [this] { return property("webView", "title") == "Sign in" && !property("webView", "loading").toBool(); });
}

void AppDriver::agreeAtYahoo() {
    // A page takes no taps until it has been drawn, and nothing tells when that is.
    QDeadlineTimer nextTap(0);
    waitUntil("Yahoo's authorisation", [&] {
        if (const QQuickItem* page = find("webView"); page && nextTap.hasExpired()) {
            tapAt(page->mapToScene(page->boundingRect().center()).toPoint());
            nextTap.setRemainingTime(std::chrono::milliseconds(500));
        }
        return !isShown("webView");
    });
}

void AppDriver::waitForPage(PageNumber page) {
    waitUntil("page " + QString::number(static_cast<int>(page)),
              [page] { return homeView().getCurrentPage() == page; });
}

void AppDriver::chooseFromMenu(const QString& entry) {
    tap("topRightMenu");
    tap("menu/" + entry);
}

Screens& AppDriver::screens() {
    return _app->screens();
}

const QStringList& AppDriver::openedPages() const {
    return _browser->addresses;
}

} // namespace tessellor

#include "app_driver.moc"
