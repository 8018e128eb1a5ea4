/*
 * An interface that shows nothing: what would go to the screen is kept in public lists for tests
 * to read, and questions are answered from public fields. Operations that go through note leave
 * their name in calls and may trigger a reaction, which is how a test makes a step fail or changes
 * something in mid-run. The questions, the log and the trace bypass note, so no reaction can be
 * hung on them.
 */
#pragma once

#include "league/results/probe_data_set.h"
#include "league/services/utility.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace tessellor {

/// A user interface that only takes notes, and that a test can script.
class RecordingUtility : public IUtility {
public:
    // One type for errors, warnings and infos; fields that a kind does not have stay empty, such
    // as link for an error.
    struct Report {
        QString id; ///< "LC-004".
        QStringList params{};
        QStringList params2{};
        QStringList attachments{};
        QString link{};
        // Filled for infos only, and empty if the caller gave none; check it before calling, as an
        // empty function throws.
        std::function<void()> onConfirm{};
    };
    struct AlertBox {
        QString text;
        QString title;
        // For displayInfo this is Alert::OK, for showAlert the buttons it was given.
        int buttons = 0;
        // Never called by the recorder. It is empty for what displayInfo showed.
        std::function<void(int)> onClose;
    };
    struct Probe {
        QString id;
        QString chartType;
        ProbeDataSet data;
    };

    std::vector<Report> errors;
    std::vector<Report> warnings;
    std::vector<Report> infos;
    /// The IDs of all three, in order.
    QStringList messageIDs;
    std::vector<AlertBox> alerts; ///< Also what `displayInfo` showed.
    std::vector<Probe> probes;
    std::vector<std::pair<int, double>> startUpProgress; ///< Task and fraction.
    std::vector<std::pair<QStringList, double>> tradeFinderProgress;
    bool isProgressBarVisible = false;
    QStringList trace;
    // The log texts run together with nothing between them, while trace keeps one entry for each
    // text.
    QString log;

    /// The names of the operations called, in order; one with a text argument as "name:text".
    QStringList calls;
    /// What to do when an operation is called, by its entry in `calls`.
    std::map<QString, std::function<void()>> reactions;

    // What the questions answer.
    bool manualDraft = false;
    bool draftRecommendationsRunning = false;
    // Has no effect where a subclass answers the question itself, as HeadlessScreens does.
    bool startupCalculationRunning = false;

    // Matches whole entries: an operation noted with an argument is counted under "name:text", and
    // its bare name gives 0.
    int count(const QString& call) const { return static_cast<int>(calls.count(call)); }
    /// Forgets the messages and calls so far.
    void forget();

    void reportError(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                     const QStringList& attachments) override;
    void reportWarning(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                       const QString& link) override;
    void showInfo(const QString& moduleID, int number, const QStringList& params, bool confirm,
                  std::function<void()> onConfirm) override;
    void displayInfo(const QString& title, const QString& text) override;
    void showAlert(const QString& text, const QString& title, int buttons, std::function<void(int)> onClose) override;
    void reportProbDist(const QString& probeID, const QString& chartType, const ProbeDataSet& data) override;
    void toggleStartUpProgressBar(bool visible) override;
    void updateStartUpProgressBar(int task, double fraction) override;
    void updateTradeFinderProgressBar(const QStringList& lines, double fraction) override;

    void writeLog(const QString& text) override { log += text; }
    void writeTraceOutput(const QString& text) override { trace.append(text); }

    bool isManualDraft() const override { return manualDraft; }
    // Changes the answer of isManualDraft without leaving an entry in calls.
    void setIsManualDraft(bool manual) override { manualDraft = manual; }
    bool isDraftRecommendationsRunning() const override { return draftRecommendationsRunning; }
    bool isStartupCalculationRunning() const override { return startupCalculationRunning; }

    // The action becomes part of the entry, and so of the reaction's key.
    void askMyFantasyLeaguePassword(const QString& action) override { note(__func__, action); }
    void updateDropAnalysisProgress(const QString& pageTag) override { note(__func__, pageTag); }
    void updateWaiverRecommendationsProgress(const QString& pageTag) override { note(__func__, pageTag); }
    void hideError() override { note(__func__); }
    void askCredentials() override { note(__func__); }
    void askESPNCredentials() override { note(__func__); }
    void askYahooCredentials() override { note(__func__); }
    void displayCBSPopup() override { note(__func__); }
    void displayMFLPopup() override { note(__func__); }
    void displayYahooPopup() override { note(__func__); }
    void displayRTFSPopup() override { note(__func__); }
    void displayLeagueSetupPopup() override { note(__func__); }
    void refreshMenu() override { note(__func__); }
    void draftRecommendationsCheckForManualMode() override { note(__func__); }
    void goToLandingPage() override { note(__func__); }
    void restartSeasonCalculator() override { note(__func__); }
    void checkForManualModeInseason() override { note(__func__); }
    void initAllPages() override { note(__func__); }
    void refreshHomePage() override { note(__func__); }
    void refreshPageOnChange() override { note(__func__); }
    void goToStartingLineupRecommendations() override { note(__func__); }
    void showMyLineup() override { note(__func__); }
    void fillTradeRecommendations() override { note(__func__); }
    void onTradeFinderCompleted() override { note(__func__); }
    // Only notes the call; the recorded lists are emptied by forget, not by this.
    void clear() override { note(__func__); }
    void onServerTimeRetrieved() override { note(__func__); }
    void onTimezoneUpdated() override { note(__func__); }
    void updateProjectionProviderList() override { note(__func__); }
    void updateDeveloperButtonStatus() override { note(__func__); }
    void refreshLeagueInfoRows() override { note(__func__); }
    void refreshSite() override { note(__func__); }
    void toggleResetExcludePlayer() override { note(__func__); }

private:
    // An empty argument counts as none: the entry is then the bare name, without a colon.
    void note(const QString& operation, const QString& argument = {});
    void noteMessage(const QString& operation, std::vector<Report>& reports, Report report);
};

} // namespace tessellor
