/*
 * Declares the shell's side of `IUtility`: the logic calls the interface, and the overrides pass
 * each call on to dialogs, pages or controllers. As the object holds nothing itself, the effect of
 * a draft or progress call depends on what exists and is shown at that moment.
 */
#pragma once

#include "league/services/utility.h"
#include "platform/single_instance.h"

namespace tessellor {

/// Where `Desktop::openInBrowser` opens a page.
namespace WindowOptions {
// `WindowDesktop` ignores the target, so there the choice between these three makes no difference.
inline constexpr auto BLANK = "_blank";
inline constexpr auto TOP = "_top";
inline constexpr auto SELF = "_self";
} // namespace WindowOptions

/// The bridge from the logic to the screens. It keeps no state, so it can be made before either of them.
class Utility final : public IUtility, public SingleInstance<Utility> {
public:
    void reportError(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                     const QStringList& attachments) override;
    void reportWarning(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                       const QString& link) override;
    void showInfo(const QString& moduleID, int number, const QStringList& params, bool confirm,
                  std::function<void()> onConfirm) override;
    void displayInfo(const QString& title, const QString& text) override;
    void showAlert(const QString& text, const QString& title, int buttons, std::function<void(int)> onClose) override;
    void hideError() override;
    void writeLog(const QString& text) override;

    // The draft queries answer false while no draft control exists, and the draft commands do
    // nothing then.
    bool isManualDraft() const override;
    void setIsManualDraft(bool manual) override;
    bool isDraftRecommendationsRunning() const override;
    bool isStartupCalculationRunning() const override;

    void askCredentials() override;
    void askESPNCredentials() override;
    void askYahooCredentials() override;
    void askMyFantasyLeaguePassword(const QString& action) override;

    void displayCBSPopup() override;
    void displayMFLPopup() override;
    void displayYahooPopup() override;
    void displayLeagueSetupPopup() override;

    void toggleStartUpProgressBar(bool visible) override;
    void updateStartUpProgressBar(int task, double fraction) override;
    void refreshMenu() override;
    void draftRecommendationsCheckForManualMode() override;
    void goToLandingPage() override;
    void restartSeasonCalculator() override;

    // This and the next two calls reach the team rating or the trade finder page, whichever is
    // shown, and are lost if neither is.
    void updateTradeFinderProgressBar(const QStringList& lines, double fraction) override;
    void fillTradeRecommendations() override;
    void onTradeFinderCompleted() override;
    // Here the tag picks the receiver: `PageTag::SCORVIN` the calculator and, if shown, the team
    // rating page; `PageTag::WAIVER_RECOMMENDATIONS` the waiver page, if shown.
    void updateDropAnalysisProgress(const QString& pageTag) override;
    void updateWaiverRecommendationsProgress(const QString& pageTag) override;
};

} // namespace tessellor
