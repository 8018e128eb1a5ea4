#pragma once

#include "server/league.h"
#include "support/league/recording_utility.h"

namespace tessellor {

/// Records like its base, and does the little that a start-up run needs of the screens.
class HeadlessScreens : public RecordingUtility {
public:
    /// As a tap on the slot's row does. It returns at once.
    static void open(const LeaguePtr& slot);

    bool isStartupCalculationRunning() const override;
    void restartSeasonCalculator() override;
    void refreshMenu() override;
    /// Puts a legal roster state in place of an illegal one, and closes again.
    void displayLeagueSetupPopup() override;
    /// The auto-pilot's errors do not reach `errors`.
    void reportError(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                     const QStringList& attachments) override;
};

} // namespace tessellor
