#pragma once

#include "platform/single_instance.h"

#include <QHash>
#include <QString>

#include <initializer_list>
#include <utility>

namespace tessellor {

/// One source's spelling of the professional teams, against their stats IDs (1 to 30, 33 and 34; 0 is no team).
class TeamCodes {
public:
    TeamCodes() = default;
    TeamCodes(std::initializer_list<std::pair<const char*, int>> codes);

    /// Letter case counts; 0 for an unknown code.
    int getDefStatsID(const QString& code) const { return _statsIDs.value(code); }
    /// The first code that was given for the team; empty if there is none.
    QString getDefStatsNamebyStatsid(int statsID) const;

    /// A stats ID of 0 is ignored.
    void setDefStatsID(const QString& code, int statsID);
    void clear();

    /// The sport data's schedules.
    static const TeamCodes& DEF_TEAMS();
    static const TeamCodes& cbs();
    static const TeamCodes& espn();
    static const TeamCodes& myFantasyLeague();
    static const TeamCodes& realTimeFantasySports();
    static const TeamCodes& yahoo();

private:
    QHash<QString, int> _statsIDs;
    QList<QString> _codes; ///< In the order given.
};

/// The team codes of a hand-made league, learnt from its team defences when the projections are mapped to its players.
class ManualConstants : public TeamCodes, public SingleInstance<ManualConstants> {};

} // namespace tessellor
