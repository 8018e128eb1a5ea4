#pragma once

#include "sites/mfl/answers.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::mfl {

/// The parts of a league that draft on their own, each from its own copy of the players.
struct Units {
    QString myDivisionID;
    QString myConferenceID; ///< The user's division, where the divisions are the units.
    /// The units other than the user's. Their IDs tell the copies of a player apart.
    QStringList uniquifiers;
    /// By team ID, for the teams of those units.
    std::map<int, QString> uniquifierOfTeam;
};

/// The team ID for a franchise ID; nothing for one that no league has, "AVG" and "BYE" among them.
std::optional<int> teamIndex(const QString& franchiseID);
/// The same, but only for a real team of this league.
std::optional<int> findTeam(const LeagueConfiguration& league, const QString& franchiseID);

/// The `StandardPosition` that one of the site's position names plays like.
std::optional<int> basePosition(const QString& name);

/// Fills a cleared set-up with the rules, positions and teams. `myFranchise` is the ID or the name of the user's.
Units applyLeagueSettings(LeagueConfiguration& league, const LeagueAnswer& answer, const QString& myFranchise);

/// Replaces the guessed number of playoff teams, if the brackets give one that fits the weeks left.
void applyPlayoffBrackets(LeagueConfiguration& league, const std::vector<PlayoffBracket>& brackets);

} // namespace tessellor::mfl
