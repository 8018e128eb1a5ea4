#pragma once

#include "platform/signal.h"
#include "ui/setup/save_bar.h"
#include "ui/style/popup_controller.h"

#include <QColor>

namespace tessellor {

/// A popup that has the user confirm parts of the set-up while a league loads. The start-up run waits for it, so only
/// its own controls close it, and that saves. When the league goes, it goes too, without saving.
///
/// Edits go straight into the league set-up. The view is a `SetupFrame`.
class SetupPopup : public tessellor::PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(tessellor::Components::ServerSynchronization* saveBar READ saveBar CONSTANT)
    Q_PROPERTY(QString leagueName READ leagueName NOTIFY changed)
    Q_PROPERTY(QString rosterState READ rosterState NOTIFY changed)

public:
    virtual void closeDialog() = 0;
    void dismiss() final { closeDialog(); }

    Components::ServerSynchronization* saveBar() { return &_saveBar; }
    static QString leagueName();
    static QString rosterState();

protected:
    /// `page` is the `Functions::ServerSynchronization::Page` of the save bar.
    SetupPopup(QString view, int page);

    /// Opens the popup and holds the start-up run.
    void show();
    /// Lets the run go on, saves the set-up, and warns of what following a draft means at the league's site.
    void closeAndSave();
    void updateRosterState(const QString& state);
    /// `element` is one of `LC_OBJECT_INDEXES`.
    void markEdited(int element);
    static QColor colorOf(int element);

private:
    void onClosed() override;

    Components::ServerSynchronization _saveBar;
    Subscription _leagueWorkEnding;
};

} // namespace tessellor
