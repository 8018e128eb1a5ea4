#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tessellor {

class ProbeDataSet;

/// The key of a message in the catalogues: "LC" and 4 give "LC-004".
QString messageID(const QString& moduleID, int number);

/// The buttons of an alert, to be combined with `|`.
namespace Alert {
inline constexpr int YES = 1;
inline constexpr int NO = 2;
inline constexpr int OK = 4;
inline constexpr int CANCEL = 8;
inline constexpr int NON_MODAL = 0x8000; ///< Accepted, but every alert is modal.
} // namespace Alert

/// For whom the waiver recommender is working.
namespace PageTag {
inline constexpr auto WAIVER_RECOMMENDATIONS = "WAIVER_RECOMMENDATIONS";
inline constexpr auto SCORVIN = "SCORVIN"; ///< The team rating.
} // namespace PageTag

/// The write-back that waits for a MyFantasyLeague sign-in.
namespace PendingAction {
inline constexpr auto LINEUP = "lineup";
inline constexpr auto WAIVER = "waiver";
inline constexpr auto TRADE = "trade";
} // namespace PendingAction

/// The only way from the logic to the user interface; `Global::utility()` gives the one in use.
///
/// Every call returns at once and throws nothing. Answers come through the callbacks, or through state that the caller
/// polls. The operations with a body are notices that a user interface is free to ignore.
class IUtility {
public:
    virtual ~IUtility() = default;

    // Messages. The parameters fill the placeholders of the catalogue's texts by position.

    /// Shows an error with a support-request form. `params` fill its description and `params2` its advice; the first
    /// attachment travels with a support request.
    virtual void reportError(const QString& moduleID, int number, const QStringList& params = {},
                             const QStringList& params2 = {}, const QStringList& attachments = {}) = 0;
    /// `link` is a web address that the warning offers to open.
    virtual void reportWarning(const QString& moduleID, int number, const QStringList& params = {},
                               const QStringList& params2 = {}, const QString& link = {}) = 0;
    /// With `confirm` the user may confirm, which calls `onConfirm`, or cancel.
    virtual void showInfo(const QString& moduleID, int number, const QStringList& params = {}, bool confirm = false,
                          std::function<void()> onConfirm = {}) = 0;
    /// `text` is marked up.
    virtual void displayInfo(const QString& title, const QString& text) = 0;
    /// `onClose` gets the `Alert` button that was pressed; it is not called if another alert replaces this one.
    virtual void showAlert(const QString& text, const QString& title = {}, int buttons = Alert::OK,
                           std::function<void(int button)> onClose = {}) = 0;
    /// Closes an open error or warning.
    virtual void hideError() = 0;
    virtual void showSuggestion(const QString& /*moduleID*/, int /*number*/, const QStringList& /*params*/ = {}) {}
    /// `chartType` is "Line", "Bar" or "Pie".
    virtual void reportProbDist(const QString& /*probeID*/, const QString& /*chartType*/, const ProbeDataSet&) {}

    // Logs. Neither may be given a credential.

    /// Appends to "QRW_LOG.txt" in the documents folder.
    virtual void writeLog(const QString& text) = 0;
    virtual void writeTraceOutput(const QString& /*text*/) {}

    // What the user interface is doing.

    /// The user follows the draft by hand, instead of our reading it from the league's site.
    virtual bool isManualDraft() const = 0;
    virtual void setIsManualDraft(bool manual) = 0;
    virtual bool isDraftRecommendationsRunning() const = 0;
    virtual bool isStartupCalculationRunning() const = 0;
    virtual bool isSimulatedDraftPage() const { return false; }
    virtual bool isSimulatedPreDraftPage() const { return false; }
    virtual bool isAccountPage() const { return false; }
    virtual bool isVyrPage() const { return false; }

    // Sign-in forms for the selected league's site.

    /// For a CBS or Yahoo league; nothing for the others.
    virtual void askCredentials() = 0;
    virtual void askESPNCredentials() = 0;
    virtual void askYahooCredentials() = 0;
    /// `action` is the `PendingAction` to send again once the user has signed in.
    virtual void askMyFantasyLeaguePassword(const QString& action) = 0;

    // Set-up popups. `Global::IsPopupOpen()` holds while one is open.

    virtual void displayCBSPopup() = 0;
    virtual void displayMFLPopup() = 0;
    virtual void displayYahooPopup() = 0;
    virtual void displayRTFSPopup() {}
    /// The choice of roster state, which also replaces a state that is not legal.
    virtual void displayLeagueSetupPopup() = 0;

    // The start-up run.

    /// Showing the bar also resets it.
    virtual void toggleStartUpProgressBar(bool visible) = 0;
    /// `fraction` is of the whole run.
    virtual void updateStartUpProgressBar(int task, double fraction) = 0;
    /// Rebuilds the menus, and the legal roster states and league types, for the selected league.
    virtual void refreshMenu() = 0;
    virtual void draftRecommendationsCheckForManualMode() = 0;
    virtual void goToLandingPage() = 0;
    /// Ends the run in progress, if any, and loads the selected league afresh.
    virtual void restartSeasonCalculator() = 0;
    virtual void checkForManualModeInseason() {}
    virtual void initAllPages() {}
    virtual void refreshHomePage() {}
    virtual void refreshPageOnChange() {}
    virtual void goToStartingLineupRecommendations() {}
    virtual void showMyLineup() {}

    // The engines.

    /// One line for each trade width searched.
    virtual void updateTradeFinderProgressBar(const QStringList& lines, double fraction) = 0;
    /// The trade finder has new results for the page to take.
    virtual void fillTradeRecommendations() = 0;
    virtual void onTradeFinderCompleted() = 0;
    virtual void updateDropAnalysisProgress(const QString& pageTag) = 0;
    virtual void updateWaiverRecommendationsProgress(const QString& pageTag) = 0;

    // Changes of data.

    /// The league set-up was emptied.
    virtual void clear() {}
    virtual void onServerTimeRetrieved() {}
    virtual void onTimezoneUpdated() {}
    virtual void updateProjectionProviderList() {}
    virtual void updateDeveloperButtonStatus() {}
    virtual void refreshLeagueInfoRows() {}
    virtual void refreshSite() {}
    virtual void toggleResetExcludePlayer() {}
};

} // namespace tessellor
