#pragma once

#include "league/setup/rules.h"
#include "ui/setup/setup_popup.h"

#include <QVariantMap>

namespace tessellor {

class LeagueConfiguration;

/// What sets one site's popup apart.
struct SiteSetup {
    const char* title;
    int page; ///< A `Functions::ServerSynchronization::Page`.
    bool asksPlayoffTeams = false;
    bool hidesOnlyRosterState = false;
    /// Closing stores the roster state as an override even when the user has not touched it.
    bool storesRosterState = false;
    /// Closing before the draft gives the site's rosters last season's picks.
    bool usesLastYearsDraft = false;
};

/// The playoff-team input, where 0 stands for no playoffs.
struct PlayoffTeams {
    int value = 0;
    int maximum = 0;

    /// As many teams can take part as there are weeks left to halve them in.
    static PlayoffTeams of(const LeagueConfiguration& league);
};

/// Has the user settle what a site does not tell, or not reliably: the league's phase, its type and its keeper rules.
class SiteSetupPopup : public tessellor::SetupPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool asksRosterState READ asksRosterState NOTIFY changed)
    Q_PROPERTY(QString leagueType READ leagueType NOTIFY changed)
    Q_PROPERTY(QVariantMap keeperRules READ keeperRules NOTIFY changed)
    Q_PROPERTY(bool asksPlayoffTeams READ asksPlayoffTeams CONSTANT)
    Q_PROPERTY(int numPlayoffTeams READ numPlayoffTeams NOTIFY changed)
    Q_PROPERTY(int maxPlayoffTeams READ maxPlayoffTeams NOTIFY changed)
    Q_PROPERTY(QVariantMap colors READ colors NOTIFY changed)
    Q_PROPERTY(QString colorLegend READ colorLegend NOTIFY changed)

public:
    explicit SiteSetupPopup(const SiteSetup& site);

    void display();
    void closeDialog() override;

    Q_INVOKABLE void pickRosterState();
    Q_INVOKABLE void pickLeagueType();
    /// "Keeper" brings the default keeper rules, even to a league that had its own.
    void leagueType_changeHandler(const QString& type);
    Q_INVOKABLE void updateNumPlayersKept(int count);
    Q_INVOKABLE void updateIsHybrid(bool isHybrid);
    Q_INVOKABLE void updateEarliestRoundAllowed(int round);
    Q_INVOKABLE void updateRoundsEarlierToKeep(int rounds);
    Q_INVOKABLE void updateRoundToKeepFreeAgent(int round);
    Q_INVOKABLE void updateNumPlayoffTeams(int count);

    QString title() const { return _site.title; }
    bool asksRosterState() const;
    static QString leagueType();
    /// By the names of the inputs.
    static QVariantMap keeperRules();
    bool asksPlayoffTeams() const { return _site.asksPlayoffTeams; }
    int numPlayoffTeams() const { return _playoffTeams.value; }
    int maxPlayoffTeams() const { return _playoffTeams.maximum; }
    /// Where "rosterState", "keeperRules" and "numPlayoffTeams" came from.
    static QVariantMap colors();
    /// What the colours of the fields on show mean, naming only those.
    QString colorLegend() const;

private:
    template <class Value>
    void updateKeeperRule(Value KeeperRules::*rule, Value value);

    SiteSetup _site;
    PlayoffTeams _playoffTeams;
};

} // namespace tessellor
