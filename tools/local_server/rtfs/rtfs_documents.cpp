/*
 * Writes the sample league in the XML form of another fantasy site, again with one function for
 * each document. All documents share one root element and differ in what stands below it. The
 * rules document is put together from the lineup and the scoring, while the lists of available and
 * rostered players both build on openPlayer(), whose element the caller completes and closes. Team
 * IDs come from teamID() throughout, so that standings, scores, rosters and draft can be matched.
 * The league and the season are only read.
 */
#include "local_server/rtfs/rtfs_documents.h"

#include "league/sport/team_codes.h"
#include "local_server/sample/scoring.h"
#include "local_server/stand_in/xml_writer.h"

#include <algorithm>
#include <map>

namespace tessellor::local::RtfsDocument {

namespace {

constexpr auto ROOT = "realtime-fantasy-sports";
// Added to the team index, so team 0 is "501" and team 9 is "510".
constexpr int FIRST_TEAM_ID = 501;

QString flag(bool isSet) {
    return isSet ? "true" : "false";
}

// The scoring rules apply to "D/ST" by literal, so the name given here has to stay the same as
// there.
QString positionName(SamplePosition position) {
    return position == SamplePosition::Defence ? "D/ST" : samplePositionCode(position);
}

void writeTeams(XmlWriter& xml, const SampleLeague& league, int division) {
    // Runs over all teams and filters inside the loop, because the ID depends on the index in the
    // whole league. Counting only the teams of the division would give wrong IDs.
    for (int team = 0; team < std::ssize(league.teams); ++team) {
        if (league.teams[team].division == division)
            xml.add("team", {{"id", teamID(team)}, {"name", league.teams[team].name}});
    }
}

// Slots for one position are summed up into a row, and all flex slots together make a last row.
// The slots QB, RB, RB, WR and two flex give QB 1, RB 2, WR 1 and Flex 2, with 6 starters at most.
void writeLineup(XmlWriter& xml, const SampleLeague& league) {
    // The map sorts by position, so the rows follow the order of the enumeration and not that of
    // the slots.
    std::map<SamplePosition, int> fixedSlots;
    // Points into league.lineupSlots, which does not change while the document is written.
    std::vector<const SampleSlot*> flexSlots;
    for (const SampleSlot& slot : league.lineupSlots) {
        if (slot.isFlex())
            flexSlots.push_back(&slot);
        else
            ++fixedSlots[slot.positions.front()];
    }
    const auto addRow = [&](const QString& position, double count) {
        // Lowest and highest number are the same, as the freedom of choice lies in the flex row
        // alone.
        xml.add("starter", {{"position", position}, {"min", count}, {"max", count}});
    };

    xml.open("lineup", {{"max-starters", double(league.lineupSlots.size())}, {"max-defensive-starters", "0"}});
    for (const auto& [position, count] : fixedSlots)
        addRow(positionName(position), count);
    if (!flexSlots.empty()) {
        addRow("Flex", double(flexSlots.size()));
        // The positions are taken from the first flex slot only. They hold for the whole row as
        // long as all flex slots of a league accept the same positions.
        for (const SamplePosition position : flexSlots.front()->positions)
            xml.add("offensive-flex-eligible", {{"position", positionName(position)}});
    }
    xml.close();
}

void writeScoring(XmlWriter& xml) {
    using Points = SampleScoring;
    // Ends every rule with the position it applies to. That is a child element, so all attributes
    // of the rule have to be set before this is called.
    const auto closeRule = [&](const char* position) {
        xml.add("applies-to", {{"position", position}});
        xml.close();
    };
    // Writes a separate rule for each statistic, all worth the same. The interval is 1, so the
    // points count for every single unit and yards need no conversion into yards per point.
    const auto each = [&](const char* position, std::initializer_list<const char*> statistics, double points) {
        for (const char* statistic : statistics) {
            xml.open("rule", {{"statistic", statistic}, {"type", "FORMULA"}, {"initial", "1"}, {"interval", "1"}});
            xml.set({{"interval-pts", points}});
            closeRule(position);
        }
    };
    // A fixed award for a kick whose length lies between both bounds, inclusive, instead of points
    // per yard.
    const auto fieldGoal = [&](double from, double to, double points) {
        xml.open("rule",
                 {{"statistic", "FG-LEN"}, {"type", "RANGE"}, {"initial", from}, {"end", to}, {"points", points}});
        closeRule("K");
    };

    xml.open("scoring");
    each("Flex", {"PASS-YDS"}, Points::PASSING_YARD);
    each("Flex", {"PASS-TD"}, Points::PASSING_TOUCHDOWN);
    each("Flex", {"INT-LOST"}, Points::INTERCEPTION_THROWN);
    each("Flex", {"RUSH-YDS"}, Points::RUSHING_YARD);
    each("Flex", {"RUSH-TD"}, Points::RUSHING_TOUCHDOWN);
    each("Flex", {"REC-COMP"}, Points::RECEPTION);
    each("Flex", {"REC-YDS"}, Points::RECEIVING_YARD);
    each("Flex", {"REC-TD"}, Points::RECEIVING_TOUCHDOWN);
    // Passing, running and catching share one value for the conversion, so this line makes three
    // rules.
    each("Flex", {"PASS-XP", "RUSH-XP", "REC-XP"}, Points::TWO_POINT_CONVERSION);
    each("Flex", {"FUM-LOST"}, Points::FUMBLE_LOST);
    // The three ranges join without gap or overlap, so a length from 1 to 99 meets exactly one of
    // them.
    fieldGoal(1, 39, Points::FIELD_GOAL_UNDER_40);
    fieldGoal(40, 49, Points::FIELD_GOAL_40_TO_49);
    fieldGoal(50, 99, Points::FIELD_GOAL_FROM_50);
    each("K", {"PAT"}, Points::EXTRA_POINT);
    each("D/ST", {"SACKS"}, Points::SACK);
    each("D/ST", {"INT"}, Points::INTERCEPTION);
    each("D/ST", {"FUM-REC"}, Points::FUMBLE_RECOVERY);
    // Five kinds of touchdown with the same value, hence five rules. A new kind only needs its
    // name in this list.
    each("D/ST", {"INT-TD", "FUM-TD", "DEF-ST-TD", "PUNT-RET-TD", "KO-RET-TD"}, Points::DEFENCE_TOUCHDOWN);
    each("D/ST", {"DEF-SAFETY"}, Points::SAFETY);
    xml.close();
}

void writeGame(XmlWriter& xml, const SampleLeague& league, int week, const SampleGame& game) {
    // The lineup is read only for a played week. Before that both scores are "0.00" and "final" is
    // "false".
    const auto points = [&](int team) { return league.isPlayed(week) ? league.lineup(week, team).points : 0; };
    // The winner's ID is "0" in final games too, so the outcome shows only in the scores.
    xml.add("fantasy-game", {{"away-id", teamID(game.away)},
                             {"away-name", league.teams[game.away].name},
                             {"away-score", numberToFixed(points(game.away), 2)},
                             {"home-id", teamID(game.home)},
                             {"home-name", league.teams[game.home].name},
                             {"home-score", numberToFixed(points(game.home), 2)},
                             {"final", flag(league.isPlayed(week))},
                             {"winner-id", "0"}});
}

/// Leaves the element open.
void openPlayer(XmlWriter& xml, const SampleSeason& season, int index) {
    const SamplePlayer& player = season.player(index);
    const QString team = TeamCodes::realTimeFantasySports().getDefStatsNamebyStatsid(season.proTeamOf(index).statsID);
    // A defence gets "0" for its stats ID, whatever the sample holds; its rtfs-id still tells it
    // apart.
    xml.open("player", {{"rtfs-id", player.rtfsID},
                        {"stats-id", player.position == SamplePosition::Defence ? "0" : player.statsID},
                        {"name", player.name()},
                        {"position", positionName(player.position)},
                        {"nfl-team", team},
                        {"team-player", "false"}});
}

} // namespace

QString teamID(int team) {
    return QString::number(FIRST_TEAM_ID + team);
}

// The caller chooses the element's name, so one function serves for different kinds of short
// answers.
QByteArray message(const char* element, const QString& text) {
    XmlWriter xml(ROOT);
    xml.addText(element, text);
    return xml.finish();
}

QByteArray guests(bool isOpen) {
    XmlWriter xml(ROOT);
    xml.add("league", {{"guest-access", flag(isOpen)}});
    return xml.finish();
}

QByteArray standings(const SampleLeague& league) {
    XmlWriter xml(ROOT);
    xml.open("league-standings", {{"league-name", league.name}});
    // Without divisions the teams stand directly below the standings. They must then have division
    // 0, as writeTeams() leaves out the others.
    if (league.divisions.empty())
        writeTeams(xml, league, 0);
    // The counter runs along with the names, since a team stores its division as an index into
    // this list. The increment takes effect after writeTeams() has received the current value.
    for (int division = 0; const QString& name : league.divisions) {
        xml.open("division", {{"name", name}});
        writeTeams(xml, league, division++);
        xml.close();
    }
    return xml.finish();
}

QByteArray rules(const SampleLeague& league) {
    XmlWriter xml(ROOT);
    xml.open("league-rules");
    xml.add("rule", {{"name", "regular-season-weeks"}, {"value", double(league.regularWeeks)}});
    // Both numbers are weeks, so the difference is the length of the playoffs: a last week of 16
    // after 13 regular weeks gives 3.
    xml.add("rule", {{"name", "playoff-weeks"}, {"value", double(league.lastWeek() - league.regularWeeks)}});
    xml.add("rule", {{"name", "standings"}, {"value", "head-to-head"}});
    xml.add("rule", {{"name", "keeper"}, {"value", "false"}});
    xml.add("playoffs", {{"total-teams", double(league.playoffTeams)}});
    xml.add("roster", {{"max-players", double(league.rosterSize)}});
    writeLineup(xml, league);
    writeScoring(xml);
    return xml.finish();
}

QByteArray fantasyScores(const SampleLeague& league) {
    XmlWriter xml(ROOT);
    for (const auto& [week, games] : league.schedule) {
        // Zero or less in the regular season, then counting the playoff weeks from one. After 13
        // regular weeks, week 13 gives 0 and is named "Week 13", while week 15 gives 2 and is
        // named "Playoff Week 2".
        const int round = week - league.regularWeeks;
        const QString name = round > 0 ? "Playoff Week " + QString::number(round) : "Week " + QString::number(week);
        xml.open("fantasy-scores", {{"nfl-week", double(week)}, {"week-name", name}});
        for (const SampleGame& game : games)
            writeGame(xml, league, week, game);
        xml.close();
    }
    return xml.finish();
}

QByteArray availablePlayers(const SampleSeason& season, const SampleLeague& league) {
    XmlWriter xml(ROOT);
    xml.open("available-players");
    for (int player = 0; player < std::ssize(season.players()); ++player) {
        // A negative owner means that no team has the player. The index has to be that of the
        // whole season list, as both ownerOf() and openPlayer() use it.
        if (league.ownerOf(player) < 0) {
            openPlayer(xml, season, player);
            xml.close();
        }
    }
    return xml.finish();
}

QByteArray rosters(const SampleSeason& season, const SampleLeague& league) {
    XmlWriter xml(ROOT);
    const auto writePlayers = [&](const std::vector<int>& players, bool areStarters) {
        for (const int player : players) {
            // An unfilled place in the lineup has no player to look up.
            if (player == NO_SAMPLE_PLAYER)
                continue;
            openPlayer(xml, season, player);
            // Adds to the element that openPlayer() left open. The points are always "0" here;
            // scores of games are in the document of fantasyScores().
            xml.set({{"starter", flag(areStarters)}, {"final", "false"}, {"points", "0"}});
            xml.close();
        }
    };
    for (int team = 0; team < std::ssize(league.teams); ++team) {
        // Takes the players from starters and bench of the current lineup week and not from the
        // team's roster, because only the lineup tells the two groups apart.
        const SampleLineup& lineup = league.lineup(league.lineupWeek(), team);
        xml.open("roster", {{"team-id", teamID(team)}});
        writePlayers(lineup.starters, true);
        writePlayers(lineup.bench, false);
        xml.close();
    }
    return xml.finish();
}

QByteArray draft(const SampleSeason& season, const SampleLeague& league) {
    XmlWriter xml(ROOT);
    // The number of rounds is the roster size, one pick for each place. "made" counts the picks
    // done so far, by calling isMade() on each.
    xml.open("draft", {{"draft-type", "S-Style"},
                       {"rounds", double(league.rosterSize)},
                       {"online", "true"},
                       {"countdown", "0"},
                       {"made", double(std::ranges::count_if(league.draft, &SamplePick::isMade))}});
    xml.open("order", {{"established", "true"}});
    // The order of the draft is read off the first round, where every pick gives a slot its team.
    for (const SamplePick& pick : league.draft) {
        if (pick.round == 1)
            xml.add("slot", {{"number", double(pick.pickInRound)}, {"team-id", teamID(pick.team)}});
    }
    xml.close();
    for (const SamplePick& pick : league.draft) {
        // All picks are listed, those to come with 0 as selection and "0" as player. The player
        // may be looked up only once the pick is made.
        xml.add("pick", {{"round", double(pick.round)},
                         {"number", double(pick.pickInRound)},
                         {"team-id", teamID(pick.team)},
                         {"selection", double(pick.isMade() ? pick.overall : 0)},
                         {"rtfs-id", pick.isMade() ? season.player(pick.player).rtfsID : "0"}});
    }
    return xml.finish();
}

} // namespace tessellor::local::RtfsDocument
