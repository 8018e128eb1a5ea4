#include "local_server/gateway/espn_format.h"

#include "league/sport/team_codes.h"
#include "local_server/sample/scoring.h"
#include "platform/json.h"
#include "platform/numbers.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <utility>

namespace tessellor::local::espn {
namespace {

// ---- Players

QString positionCode(SamplePosition position) {
    // The player feed, the draft keys and the lineup slots all take their codes from here, so a
    // defence is spelled the same way in each.
    return position == SamplePosition::Defence ? "D/ST" : samplePositionCode(position);
}

// For a defence only the last name counts: one with the last name "Bears" becomes "Bears D/ST".
QString playerName(const SamplePlayer& player) {
    return player.position == SamplePosition::Defence ? player.lastName + " D/ST" : player.name();
}

// The player holds an index into the season's pro teams, and the statsID found there is translated
// by the ESPN table.
QString proTeamCode(const SampleSeason& season, const SamplePlayer& player) {
    return TeamCodes::espn().getDefStatsNamebyStatsid(season.proTeams()[player.proTeam].statsID);
}

/// The draft board has caught up with the Rams' move, and the player list has not.
QString playerKey(const SampleSeason& season, int index) {
    const SamplePlayer& player = season.player(index);
    const QString team = proTeamCode(season, player);
    // A Rams defence that the table codes as "StL" comes out as "Rams D/ST, LA D/ST", while
    // players() still sends "StL" as its team. Whoever matches picks to the feed has to bridge
    // that difference.
    return playerName(player) + ", " + (team == "StL" ? "LA" : team) + ' ' + positionCode(player.position);
}

// ---- Settings

/// A group of the settings page: one record for each line.
OrderedJson lines(const std::vector<std::pair<std::string, QString>>& captionsAndValues) {
    // Each record has the caption as its single key, so a reader has to walk the array to find a
    // setting.
    OrderedJson group;
    for (const auto& [caption, value] : captionsAndValues)
        group.push_back(OrderedJson::object({{caption, value}}));
    return group;
}

// Points travel as text: half a point is sent as a string, not as a JSON number.
OrderedJson codes(const std::vector<std::pair<const char*, double>>& rules) {
    OrderedJson list;
    for (const auto& [rule, points] : rules)
        list.push_back({{"rule", rule}, {"points", numberToText(points)}});
    return list;
}

OrderedJson scoring() {
    using S = SampleScoring;
    OrderedJson lists;
    // The sample scoring holds points for a single yard, and this rule pays for 25 of them: at
    // 0.04 a yard it would send 1. The rushing rule below multiplies by 10 in the same way.
    lists["passingScoringRules"] = codes({{"PY25", 25 * S::PASSING_YARD},
                                          {"PTD", S::PASSING_TOUCHDOWN},
                                          {"INT", S::INTERCEPTION_THROWN},
                                          {"2PC", S::TWO_POINT_CONVERSION}});
    lists["rushingScoringRules"] =
        codes({{"RY10", 10 * S::RUSHING_YARD}, {"RTD", S::RUSHING_TOUCHDOWN}, {"2PR", S::TWO_POINT_CONVERSION}});
    // Receiving yards go out at their value for a single yard, without the multiplying done for
    // passing and rushing.
    lists["receivingScoringRules"] = codes({{"REC", S::RECEPTION},
                                            {"REY", S::RECEIVING_YARD},
                                            {"RETD", S::RECEIVING_TOUCHDOWN},
                                            {"2PRE", S::TWO_POINT_CONVERSION}});
    lists["miscellaneousScoringRules"] = codes({{"FUML", S::FUMBLE_LOST}});
    lists["kickingScoringRules"] = codes({{"FG0", S::FIELD_GOAL_UNDER_40},
                                          {"FG40", S::FIELD_GOAL_40_TO_49},
                                          {"FG50", S::FIELD_GOAL_FROM_50},
                                          {"PAT", S::EXTRA_POINT}});
    // "INT" also stands in the passing list with another value, so a rule's code means something
    // only together with its list. The four touchdown rules share one value, since the sample
    // scoring does not tell them apart.
    lists["teamDefenseSpecialTeamsScoringRules"] = codes({{"SK", S::SACK},
                                                          {"INT", S::INTERCEPTION},
                                                          {"FR", S::FUMBLE_RECOVERY},
                                                          {"SF", S::SAFETY},
                                                          {"INTTD", S::DEFENCE_TOUCHDOWN},
                                                          {"FRTD", S::DEFENCE_TOUCHDOWN},
                                                          {"BLKKRTD", S::DEFENCE_TOUCHDOWN},
                                                          {"DEFRETTD", S::DEFENCE_TOUCHDOWN}});
    return lists;
}

// A slot open to several positions joins their codes in the slot's own order, as in "RB/WR". Both
// the roster settings and the rosters use this text, so a starter's position matches a row of the
// settings.
QString slotText(const SampleSlot& slot) {
    QStringList positions;
    for (const SamplePosition position : slot.positions)
        positions.append(positionCode(position));
    return positions.join('/');
}

OrderedJson rosterSettings(const SampleLeague& league) {
    QStringList places;
    for (const SampleSlot& slot : league.lineupSlots)
        places.append(slotText(slot));
    // The bench fills what the lineup leaves: a roster of 16 with 9 lineup slots gets 7 places
    // marked "BE". The roster size must therefore not be smaller than the number of lineup slots.
    places.append(QStringList(league.rosterSize - places.size(), "BE"));

    // The copy gives the kinds in order of first appearance, while the full list stays behind for
    // counting. Two slots with the same text become one row with "2" starters.
    QStringList kinds = places;
    kinds.removeDuplicates();
    OrderedJson rows;
    for (const QString& kind : std::as_const(kinds))
        rows.push_back({{"position", kind}, {"starters", QString::number(places.count(kind))}, {"maximum", "N/A"}});
    return rows;
}

OrderedJson settings(const SampleLeague& league) {
    const auto number = [](qsizetype value) { return QString::number(value); };
    OrderedJson groups;
    // The number of teams is counted from the league itself, so it cannot differ from the teams
    // listed under the divisions.
    groups["basicSettings"] = lines({{"League Name", league.name},
                                     {"Number of Teams", number(std::ssize(league.teams))},
                                     {"Scoring Type", "Head to Head Points"}});
    groups["draftSettings"] = lines(
        {{"Draft Type", "Snake"}, {"Draft Date", "Not Set"}, {"Seconds Per Pick", number(league.secondsPerPick)}});
    groups["regularSeasonSetup"] =
        lines({{"Start of Regular Season", "NFL Week 1"},
               {"Weeks per Matchup", "1"},
               {"Regular Season Matchups", number(league.regularWeeks) + " (Then Playoffs)"}});
    groups["playoffBracketSetup"] =
        lines({{"Playoff Teams", number(league.playoffTeams) + " Teams"}, {"Weeks per Playoff Matchup", "1"}});
    groups["rosterSummary"] = lines({{"Current Roster Size", number(league.rosterSize)}});
    // The budget is read from the user's own team and stands for the whole league.
    groups["acquisitionAndWaiverRules"] =
        lines({{"Lineup Changes", "Lock at Game Time"},
               {"Player Acquisition System", "Free Agent Auction (Continuous)"},
               {"Season Acquisition Limit", "No Limit"},
               {"Waiver Period", "1 Day"},
               {"Minimum Bid", "0"},
               {"Player Acquisition Budget", number(league.teams[league.myTeam].waiverBudget)}});
    // The year is part of the caption, so this key changes with the sample season.
    groups["keepersRules"] = lines({{"Use Keepers for " + std::to_string(SampleSeason::YEAR) + " Season", "No"}});
    groups["roster"] = rosterSettings(league);
    groups["scoring"] = scoring();
    return groups;
}

// ---- Teams

/// The keys have gaps, as they do in a league that teams have left.
QString teamKey(int team) {
    // Team 0 gets "1" and team 3 gets "7". Code that reads a key must not take it for a position
    // in the list of teams.
    return QString::number(2 * team + 1);
}

OrderedJson divisions(const SampleLeague& league) {
    OrderedJson list;
    // The counter runs over all teams, whatever their division, so that each key belongs to the
    // team's index in the league, as it does in the schedule and the rosters.
    for (int id = 0; const SampleTeam& team : league.teams) {
        OrderedJson& division = list[team.division];
        // A league without named divisions shows its own name here.
        division["divisionName"] = league.divisions.empty() ? league.name : league.divisions[team.division];
        division["teams"].push_back({team.name, team.name + " (" + team.owner + ')', teamKey(id++)});
    }
    return list;
}

/// In the order acquired, like the other sites' stand-ins: the odds depend a little on it.
OrderedJson roster(const SampleSeason& season, const SampleLeague& league, int team) {
    // Despite its label, this field carries the team's key and not its name.
    OrderedJson entry{{"teamName", teamKey(team)}};
    // The two arrays run in parallel: the slot at an index belongs to the player at the same
    // index, so both must grow together.
    const auto list = [&](int player, const QString& slot) {
        entry["players"].push_back(season.player(player).espnID);
        entry["positions"].push_back(slot);
    };
    const std::vector<int>& starters = league.lineup(league.lineupWeek(), team).starters;
    for (const int player : league.teams[team].roster) {
        const auto slot = std::ranges::find(starters, player);
        // A starter's place in the lineup is also the index of the slot he fills, so the third
        // starter takes the text of the third slot. A player who is not found among the starters
        // sits on the bench.
        list(player, slot == starters.end() ? "Bench" : slotText(league.lineupSlots[slot - starters.begin()]));
    }
    return entry;
}

OrderedJson schedule(const SampleLeague& league) {
    OrderedJson periods;
    for (const auto& [week, games] : league.schedule) {
        // Weeks after the regular season count as playoff rounds: with 13 regular weeks, week 14
        // becomes "Round 1 (Wk 14)" and week 13 stays "13".
        const int round = week - league.regularWeeks;
        OrderedJson period{
            {"period", round > 0 ? QString("Round %1 (Wk %2)").arg(round).arg(week) : QString::number(week)}};
        for (const SampleGame& game : games) {
            // The away team's points come first, although the record names the home team first:
            // 101.5 away against 98 at home reads "101.5-98.0". A week not yet played has no
            // points to show.
            const QString result = league.isPlayed(week)
                                       ? numberToFixed(league.lineup(week, game.away).points, 1) + '-' +
                                             numberToFixed(league.lineup(week, game.home).points, 1)
                                       : "Preview";
            period["matchups"].push_back(
                {{"homeTeam", teamKey(game.home)}, {"awayTeam", teamKey(game.away)}, {"result", result}});
        }
        periods.push_back(std::move(period));
    }
    return periods;
}

OrderedJson draftOrder(const SampleLeague& league) {
    OrderedJson order;
    for (const SamplePick& pick : league.draft) {
        const SampleTeam& team = league.teams[pick.team];
        // The first round alone gives the order. The key joins team name and owner, so two teams
        // alike in both would fall together into one entry.
        if (pick.round == 1)
            order[(team.name + '_' + team.owner).toStdString()] = std::to_string(pick.overall);
    }
    return order;
}

} // namespace

// The playerId sent here is the same espnID that the rosters list, which lets a roster entry be
// matched to its name, position and team.
OrderedJson players(const SampleSeason& season) {
    OrderedJson feed;
    for (const SamplePlayer& player : season.players()) {
        feed.push_back({{"playerId", player.espnID},
                        {"player", playerName(player)},
                        {"pos", positionCode(player.position)},
                        {"team", proTeamCode(season, player)}});
    }
    return feed;
}

OrderedJson leagueAnswer(const SampleSeason& season, const SampleLeague& league) {
    OrderedJson answer{{"myTeamName", league.teams[league.myTeam].name}, {"myTeamId", teamKey(league.myTeam)}};
    answer["divisions"] = divisions(league);
    answer["settings"] = settings(league);
    answer["schedule"] = schedule(league);
    // The rosters follow the league's order of teams, and each one also carries its team's key.
    for (int team = 0; team < std::ssize(league.teams); ++team)
        answer["rosters"].push_back(roster(season, league, team));
    answer["draftOrder"] = draftOrder(league);
    answer["draft"] = draft(season, league);
    return answer;
}

OrderedJson draft(const SampleSeason& season, const SampleLeague& league) {
    OrderedJson rounds;
    for (const SamplePick& pick : league.draft) {
        // Rounds count from 1 and the array from 0. The playerId holds the text of playerKey, not
        // an espnID, and the player is looked up only once the pick is made.
        rounds[pick.round - 1]["picks"].push_back(
            {{"playerId", pick.isMade() ? playerKey(season, pick.player) : "--empty--"},
             {"team", league.teams[pick.team].name}});
    }
    return rounds;
}

// Seats are numbered 1, 2, 3 without the gaps of teamKey, so the room's team numbers and the
// league's keys must not be mixed.
OrderedJson roomSeats(const SampleLeague& league) {
    OrderedJson seats;
    for (std::size_t number = 1; number <= league.teams.size(); ++number)
        seats.push_back({{"teamid", std::to_string(number)}, {"teamname", "Slot Available"}});
    return seats;
}

QString roomTeamText(const SampleLeague& league) {
    QStringList records;
    for (const SampleTeam& team : league.teams) {
        // The last word of the name is the nickname and the rest the location: "New York Giants"
        // splits into "New York" and "Giants", and a single word leaves the location empty.
        // Passing all values to one arg call keeps a percent sign in a name from being taken for a
        // placeholder. The numbers start at 1, like those of the seats.
        records.append(QString(R"({teamId: %1,teamAbbrev: "%2",teamLocation: "%3",teamNickname: "%4",owners: ["%5"]})")
                           .arg(QString::number(records.size() + 1), team.abbreviation, team.name.section(' ', 0, -2),
                                team.name.section(' ', -1), team.owner));
    }
    return "teams: [" + records.join(',') + ']';
}

OrderedJson roomDraft(const SampleSeason& season, const SampleLeague& league) {
    OrderedJson rounds;
    for (const SamplePick& pick : league.draft) {
        // Unlike the league's board, the room leaves an open pick's text empty, and it gives the
        // overall number of the pick in place of the team's name.
        rounds[pick.round - 1]["picks"].push_back(
            {{"playerId", pick.isMade() ? playerKey(season, pick.player) : QString()},
             {"order", std::to_string(pick.overall)}});
    }
    return rounds;
}

} // namespace tessellor::local::espn
