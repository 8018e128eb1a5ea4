#pragma once

#include "platform/json_fwd.h"
#include "sites/cbs/league_facts.h"

#include <QString>

#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

// The first steps of reading a league. `ldata` and `rules` are the members of the gateway's answer that bear those
// names. Each step throws `IncompleteAnswer` when it misses something essential.
namespace tessellor::cbs {

/// A team as the site lists it.
struct ListedTeam {
    int number = 0;
    QString name;
    /// Empty in a league without divisions.
    QString division;
};

/// False when the gateway answered before the site had given it everything.
bool isLeagueComplete(const OrderedJson& ldata);
std::vector<ListedTeam> listedTeams(const OrderedJson& ldata);
QString listedLeagueName(const OrderedJson& rules);

/// `myNumber` is the site's number of the user's team.
void parseTeams(const OrderedJson& ldata, int myNumber, LeagueFacts& facts, LeagueConfiguration& league);
void parsePlayoffSettings(const OrderedJson& rules, LeagueFacts& facts, LeagueConfiguration& league);
void parseDraftConfiguration(const OrderedJson& rules, LeagueFacts& facts, LeagueConfiguration& league);
/// The name and the length of the season and its playoffs.
void parseLeagueDetails(const OrderedJson& rules, const LeagueFacts& facts, LeagueConfiguration& league);
/// Roster size, waivers, trades, positions and lineup slots.
void parseRules(const OrderedJson& rules, LeagueConfiguration& league);

} // namespace tessellor::cbs
