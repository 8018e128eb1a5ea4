#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "ui/shell/bars/header.h"
#include "ui/shell/bars/tabbed_menu.h"
#include "ui/shell/page_number.h"
#include "ui/shell/progress/custom_progress_bar.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

namespace tessellor {

class AbstractPage;

/// The one view of the app. It shows one page at a time between the header and the tab bar, and starts and ends the
/// work on a league.
class PelmarkMobileFinalHomeView : public QObject, public SingleInstance<PelmarkMobileFinalHomeView> {
    Q_OBJECT
    QML_NAMED_ELEMENT(HomeViewController)
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(tessellor::Header* header READ header CONSTANT)
    Q_PROPERTY(tessellor::TabbedMenu* tabs READ tabs CONSTANT)
    Q_PROPERTY(tessellor::CustomProgressBar* hgProgress READ hgProgress CONSTANT)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(bool showDeveloperButton MEMBER _showDeveloperButton NOTIFY changed)

public:
    static constexpr auto moduleID = "PMK";

    PelmarkMobileFinalHomeView();

    /// Starts the account page. All pages must exist by then.
    void Init();

    /// Shows a page and, once the league's phase is known, refreshes it. `refresh` also restarts the draft controller.
    void pageNavigation(PageNumber number, bool refresh = true);
    PageNumber getCurrentPage() const { return _pageIndex; }
    /// Null for a page that has not been constructed.
    AbstractPage* page(PageNumber number) const;
    /// The page of the slot's kind or else of the league's phase.
    void goToLandingPage();
    void refreshHomePage();
    /// False when the key is left to the platform.
    bool handleBackKey();

    /// Loads the selected slot afresh.
    void restartSeasonCalculator();
    /// Ends all work on the loaded league, and empties the league model and the pages that the menu still reaches.
    void closeLeague();
    void logOff();

    void updateStartUpProgressBar(int task, double fraction);
    void toggleStartUpProgressBar(bool show) { _hgProgress.toggleVisibility(show); }
    /// Runs `ask`, which puts a question to the user on a load's behalf, and has the strip wait for its answer.
    void askUser(const std::function<void()>& ask);
    void updateDeveloperButtonStatus();
    /// Appends to the log file as it stands, without a line end.
    void log(const QString& text);

    /// Of the pages and bars, not of the popups.
    double opacity() const { return _opacity; }
    void setOpacity(double opacity);

    Header* header() { return &_header; }
    TabbedMenu* tabs() { return &_tabs; }
    CustomProgressBar* hgProgress() { return &_hgProgress; }

signals:
    void changed();
    void pageChanged();

private:
    friend class AbstractPage;
    void addPage(AbstractPage& page);
    void removePage(const AbstractPage& page);
    void updateBars();
    void endLeagueWork();
    void runDraftHooks(PageNumber number, bool refresh);
    void refreshPage(PageNumber number);
    void clearPage(PageNumber number);
    void showLandingPage(bool refreshTeamRating);

    std::map<PageNumber, AbstractPage*> _pages;
    PageNumber _pageIndex = PageNumber::Account;
    PageNumber _returnPage = PageNumber::Account; ///< Where Back leaves a page without a tab bar for.
    Header _header;
    TabbedMenu _tabs;
    CustomProgressBar _hgProgress;
    double _opacity = 1;
    bool _isInitialised = false;
    bool _showDeveloperButton = false;
    Subscription _leagueWorkEnding;
};

inline PelmarkMobileFinalHomeView& homeView() {
    return PelmarkMobileFinalHomeView::instance();
}

} // namespace tessellor
