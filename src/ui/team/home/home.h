#pragma once

#include "ui/shell/abstract_page.h"
#include "ui/style/row_model.h"

#include <optional>

namespace tessellor {

/// The overview of one team, by default the user's: its chances, this week's games, the standings and its roster. It
/// only reads what the last calculation left. The draft and the season each land on an instance of their own.
class Home : public tessellor::AbstractPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QString teamName MEMBER _teamName NOTIFY changed)
    Q_PROPERTY(QString myTeamName READ myTeamName NOTIFY changed)
    Q_PROPERTY(QString seasonProbPanelTitle MEMBER _seasonProbPanelTitle NOTIFY changed)
    Q_PROPERTY(QString winChampionship MEMBER _winChampionship NOTIFY changed)
    Q_PROPERTY(double championshipShare MEMBER _championshipShare NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* laterSeasons READ laterSeasons CONSTANT)
    Q_PROPERTY(bool hasPlayoffs MEMBER _hasPlayoffs NOTIFY changed)
    Q_PROPERTY(QString playOffResults MEMBER _playOffResults NOTIFY changed)
    Q_PROPERTY(int week MEMBER _week NOTIFY changed)
    Q_PROPERTY(QString projFP MEMBER _projFP NOTIFY changed)
    /// Says when the user's figures are for another lineup than the one chosen or sent.
    Q_PROPERTY(QString lineupNote MEMBER _lineupNote NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* matchups READ matchups CONSTANT)
    Q_PROPERTY(QString teamStandings MEMBER _teamStandings NOTIFY changed)
    Q_PROPERTY(QString standingsUnit MEMBER _standingsUnit NOTIFY changed)
    Q_PROPERTY(QString standingsNote MEMBER _standingsNote NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* allTeams READ allTeams CONSTANT)
    Q_PROPERTY(tessellor::RowModel* roster READ roster CONSTANT)
    Q_PROPERTY(bool showsRoster MEMBER _showsRoster NOTIFY changed)

public:
    explicit Home(PageNumber number);

    void refresh() override;
    void clearPage() override;
    void endLeagueWork() override { clearPage(); }

    Q_INVOKABLE void pickTeam();

    QString myTeamName() const;
    /// The title chances of a dynasty league's next two seasons.
    RowModel* laterSeasons() { return &_laterSeasons; }
    RowModel* matchups() { return &_matchups; }
    RowModel* allTeams() { return &_allTeams; }
    RowModel* roster() { return &_roster; }

private:
    void update();
    void showTeam(int team);

    int _teamId = 0;
    /// Stays marked in the standings when a refresh has brought back the user's team.
    std::optional<int> _pickedTeamId;
    bool _showsRoster;

    QString _teamName;
    QString _seasonProbPanelTitle;
    QString _winChampionship;
    double _championshipShare = 0;
    RowModel _laterSeasons;
    bool _hasPlayoffs = true;
    QString _playOffResults;
    int _week = 1;
    QString _projFP;
    QString _lineupNote;
    RowModel _matchups;
    QString _teamStandings;
    QString _standingsUnit;
    /// Empty unless the standings need a word to be understood.
    QString _standingsNote;
    RowModel _allTeams;
    RowModel _roster;
};

} // namespace tessellor
