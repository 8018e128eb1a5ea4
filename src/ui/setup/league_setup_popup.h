#pragma once

#include "ui/setup/setup_popup.h"

#include <QStringList>

namespace tessellor {

class LeagueConfiguration;

/// Whether the league may have moved to another phase: around the start and the end of its season, or while it is not
/// in season.
bool isRosterStateInDoubt(const LeagueConfiguration& league);

/// Asks whether the league is drafting or in season. The answer is stored as an override even when it is the site's
/// own.
class LeagueSetupPopup : public tessellor::SetupPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList rosterStates READ rosterStates NOTIFY changed)

public:
    LeagueSetupPopup();

    /// Replaces a roster state that is not legal, and then asks only if there is doubt and the auto-pilot is off.
    void display();
    Q_INVOKABLE void choose(const QString& state) { updateRosterState(state); }
    void closeDialog() override;

    static QStringList rosterStates();
};

} // namespace tessellor
