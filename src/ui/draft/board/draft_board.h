#pragma once

#include "platform/timer.h"
#include "ui/setup/save_bar.h"
#include "ui/shell/abstract_page.h"
#include "ui/style/row_model.h"

namespace tessellor {

class DraftRecommendations;

/// Every team's chance of the title over the picks, all or one team's. In manual mode picks are removed and saved here.
class DraftBoard : public tessellor::AbstractPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(tessellor::RowModel* bars READ bars CONSTANT)
    Q_PROPERTY(tessellor::RowModel* picks READ picks CONSTANT)
    Q_PROPERTY(tessellor::Components::ServerSynchronization* saveBar READ saveBar CONSTANT)
    Q_PROPERTY(bool isManualMode READ isManualMode NOTIFY changed)
    Q_PROPERTY(bool hasLeftSite READ hasLeftSite NOTIFY changed)
    Q_PROPERTY(bool isTeamMode READ isTeamMode NOTIFY changed)
    Q_PROPERTY(bool canSwitchModes READ canSwitchModes NOTIFY changed)
    Q_PROPERTY(QString teamName READ teamName NOTIFY changed)

public:
    explicit DraftBoard(DraftRecommendations& draft);

    void refresh() override;
    void clearPage() override;

    /// Scrolls to the first open pick.
    Q_INVOKABLE void refreshSort();
    Q_INVOKABLE void switchModes();
    Q_INVOKABLE void pickTeam();
    Q_INVOKABLE void switchToManual();
    Q_INVOKABLE void removePick(int row);
    Q_INVOKABLE void saveTeamsToServer();

    RowModel* bars() { return &_bars; }
    RowModel* picks() { return &_picks; }
    Components::ServerSynchronization* saveBar() { return &_saveBar; }
    bool isManualMode() const;
    /// In manual mode, although the league has a site to follow.
    bool hasLeftSite() const;
    bool isTeamMode() const;
    bool canSwitchModes() const;
    QString teamName() const;

private:
    void showPicks();

    DraftRecommendations& _draft;
    RowModel _bars;
    RowModel _picks;
    Components::ServerSynchronization _saveBar;
    Timer _scrollTimer;
};

} // namespace tessellor
