#pragma once

#include "platform/timer.h"
#include "ui/season/common/season_page.h"
#include "ui/season/lineup/lineup_sheet.h"
#include "ui/style/row_model.h"

namespace tessellor {

/// The lineup page: this week's starters and bench, the team's chances, and the button that sends the lineup to the
/// league's site. While the auto-pilot is on, showing the page presses that button.
class StartingLineUpReco : public tessellor::SeasonPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(tessellor::RowModel* lineupRecsList READ lineupRecsList CONSTANT)
    Q_PROPERTY(tessellor::RowModel* benchLineupRecsList READ benchLineupRecsList CONSTANT)
    Q_PROPERTY(int week MEMBER _week NOTIFY changed)
    Q_PROPERTY(QString total MEMBER _total NOTIFY changed)
    Q_PROPERTY(QString chancesNote MEMBER _chancesNote NOTIFY changed)
    Q_PROPERTY(QString setLineupLabel READ setLineupLabel NOTIFY changed)
    Q_PROPERTY(bool isSending READ isSending NOTIFY changed)
    Q_PROPERTY(QString myTeamName MEMBER _myTeamName NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* chances READ chances CONSTANT)
    Q_PROPERTY(tessellor::RowModel* matchups READ matchups CONSTANT)

public:
    StartingLineUpReco();

    void clearPage() override;

    /// `box` is the key of a row's check box: "start" or "bench".
    Q_INVOKABLE void toggle(const QString& playerID, const QString& box);
    Q_INVOKABLE void setLineup();

    /// One row for each lineup slot, and then the total.
    RowModel* lineupRecsList() { return &_lineupRecsList; }
    RowModel* benchLineupRecsList() { return &_benchLineupRecsList; }
    /// Empty where the site takes no lineups.
    const QString& setLineupLabel() const { return _setLineupLabel; }
    bool isSending() const { return _completionPoll.isActive(); }
    /// Of the title and of any playoffs, this week's projected points, and in a dynasty league the next two titles.
    RowModel* chances() { return &_chances; }
    RowModel* matchups() { return &_matchups; }

private:
    void rebuild() override;
    void showLineup();
    void update();
    void onSetLineupCompleted();

    LineupSheet _sheet;
    RowModel _lineupRecsList;
    RowModel _benchLineupRecsList;
    int _week = 1;
    QString _total;
    QString _chancesNote;
    QString _setLineupLabel;
    Timer _completionPoll;

    QString _myTeamName;
    RowModel _chances;
    RowModel _matchups;
};

} // namespace tessellor
