/*
 * Turns a mock-draft room's answer into a league: teams from the seats, positions and lineup slots
 * from the roster limits, scoring from built-in texts. The seats are entered first, since the
 * user's team is then looked up by its site number. Limits and scoring are brought into the forms
 * that applyPositions and parseScoringRulesXML read, so a room needs no rules reader of its own. A
 * missing seat list or missing roster limits end the reading with `IncompleteAnswer`.
 */
#include "sites/cbs/mock_room.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/cbs/positions.h"
#include "sites/cbs/reading.h"
#include "sites/cbs/scoring.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"

#include <initializer_list>
#include <map>

namespace tessellor::cbs {
namespace {

// The 5 places beyond the 9 starters are the bench, as in "5 RES".
constexpr int ROSTER_SIZE = 14;
constexpr int STARTERS = 9;
/// Which of the room's settings holds its roster limits.
constexpr int ROSTER_LIMITS_SETTING = 3;

struct StatScoring {
    const char* code;
    const char* name;
    const char* setting;
};

OrderedJson scoringGroup(std::initializer_list<StatScoring> stats) {
    OrderedJson group;
    // A new key starts as null and the first push_back makes it an array, so a code holds a list
    // even for a single rule: {"FL": [{"name": ..., "setting": "-2 points"}]}.
    for (const StatScoring& stat : stats)
        group[stat.code].push_back({{"name", stat.name}, {"setting", stat.setting}});
    return group;
}

/// From "PPR - 1 QB, 2 RB, 1 RB/WR/TE, 5 RES". Reserves and positions that we do not know are left out.
std::vector<PositionEntry> roomPositions(const QString& rosterLimits) {
    // Keyed by positionOrder, so the entries come out in that order whatever order the room gives.
    // A later part with the same order replaces an earlier one.
    std::map<int, PositionEntry> fixed;
    std::vector<PositionEntry> flexible;
    // " 2 RB" gives count 2 and key "RB"; " 1 RB/WR/TE" gives 1 and "RB-WR-TE", the joined form
    // that applyPositions splits. The count serves as both minimum and maximum.
    for (const QString& part : replaceFirst(rosterLimits, "PPR -").split(',')) {
        const QString words = part.simplified();
        const int count = toCount(piece(words, " ", 0));
        const PositionEntry entry{piece(words, " ", 1).replace('/', '-'), count, count};
        if (part.contains('/') || entry.key == "FLEX")
            flexible.push_back(entry);
        else if (const auto order = positionOrder(entry.key); order && !part.contains("RES"))
            fixed[*order] = entry;
    }

    std::vector<PositionEntry> entries;
    entries.reserve(fixed.size() + flexible.size());
    for (const auto& [order, entry] : fixed)
        entries.push_back(entry);
    // The flexible entries must follow, because applyPositions resolves entries in turn and "FLEX"
    // means TQB or QB depending on whether TQB has been added by then.
    entries.insert(entries.end(), flexible.begin(), flexible.end());
    return entries;
}

} // namespace

OrderedJson roomScoring(bool isPPR) {
    OrderedJson scoring;
    scoring["Offensive"] = scoringGroup({
        {"FG", "Field Goals", "3 pointsPlus 2 points for a FG of 50+ Yds"},
        {"FL", "Fumble Lost, Including ST plays", "-2 points"},
        {"Fum2PK", "Fumble Recovery Two-point Conversion, Kicking formation", "2 points"},
        {"Fum2PT", "Fumble Recovery Two-point Conversion, Two-point formation", "2 points"},
        {"Pa2P", "Passing Two-point Conversion", "2 points"},
        {"PaInt", "Passing Interception", "-2 points"},
        {"PaTD", "Passing TD", "6 points"},
        {"PaYd", "Passing Yards", "0+ PaYds = 1 point for every 25 PaYds"},
        {"Re2P", "Receiving Two-point Conversion", "2 points"},
        {"ReTD", "Receiving TD", "6 points"},
        {"ReYd", "Receiving Yards", "0+ ReYds = 1 point for every 10 ReYds"},
        {"Recpt", "Reception", isPPR ? "2 point" : "1 point"},
        {"Ru2P", "Rushing Two-point Conversion", "2 points"},
        {"RuTD", "Rushing TD", "6 points"},
        {"RuYd", "Rushing Yards", "0+ RuYds = 1 point for every 10 RuYds"},
        {"XP", "Extra Points", "1 point"},
    });
    // Tiers stand one after another in a single string: 14 to 20 points against are worth 4
    // points.
    scoring["Defensive"] = scoringGroup({
        {"DFR", "Defensive/ST Fumble Recovered (ID/DT/DST)", "2 points"},
        {"DTD", "Total Defensive and Special Teams TD", "6 points"},
        {"Int", "Interceptions", "2 points"},
        {"PA", "Points Against, Total Points Scored",
         "0 - 6 PA = 8 points 7 - 13 PA = 6 points 14 - 20 PA = 4 points 21 - 27 PA = 2 points "},
        {"SACK", "Sack", "1 point"},
        {"ST2PT", "Special Teams Conversion Return for Two-points (ID/ST/DST)", "2 points"},
        {"STY", "Safety", "2 points"},
        {"STY1PT", "Special Teams One-point Safety (ID/ST/DST)", "1 point"},
        {"YDS", "Yards Allowed",
         "0 - 49 YDSs = 12 points 50 - 99 YDSs = 10 points 100 - 149 YDSs = 8 points 150 - 199 YDSs = 6 points 200 - 249 YDSs = 4 points 250 - 299 YDSs = 2 points "},
    });
    return scoring;
}

void UpdateTeamListTeamList(const OrderedJson& teamList, LeagueFacts& facts, LeagueConfiguration& league) {
    const auto& seats = elements(teamList);
    for (const OrderedJson& seat : seats) {
        const int number = toInt(member(seat, "teamid"));
        // With 12 seats the numbers 1 to 12 pass and give the team IDs 0 to 11.
        if (number < 1 || number > std::ssize(seats))
            continue;
        QString name = toText(member(seat, "name"));
        // A seat that shows one of these prompts has no team name, so seat 3 becomes "Team 3".
        if (name == "Join at this Position" || name == "Change to this Position")
            name = "Team " + QString::number(number);

        const int id = number - 1;
        facts.cbsToTeamId[number] = id;
        facts.teamNameToTeamId[name] = id;
        // setTeam gets a whole team, so the existing one is copied first; a fresh Team would lose
        // its picks and players on a mere rename.
        Team team = league.getTeam(id) ? *league.getTeam(id) : Team();
        team.name = name;
        league.setTeam(id, std::move(team));
    }
}

void parseRoom(const OrderedJson& answer, bool isPPR, LeagueFacts& facts, LeagueConfiguration& league) {
    UpdateTeamListTeamList(required(answer, "mockdraftteams"), facts, league);
    // Falls back to the first team when the user's number belongs to no seat.
    league.setMyTeamID(facts.teamWithNumber(toInt(member(answer, "myteamid"))).value_or(0));
    LeagueAssembly::setMockRoomRules(league, ROSTER_SIZE, WaiverType::CBS_FAAB_AUTO);

    const OrderedJson& setting = element(member(answer, "mockleaguesetting"), ROSTER_LIMITS_SETTING);
    applyPositions(roomPositions(toText(required(setting, "Roster Limits"))), STARTERS, league);
    parseScoringRulesXML(roomScoring(isPPR), league);
}

} // namespace tessellor::cbs
