/*
 * Turns a sample league and its season into XML documents, one function for each document. Each
 * function starts an XmlWriter with the root element, adds to it in document order and returns
 * what finish() gives. Inside the program players and teams are plain indexes; they become IDs
 * only here, players through mflID, fantasy teams through franchiseID() and pro teams through
 * teamCode(). The results of a week come from WeekWriter, which the one-week document and the
 * whole-season document share. Nothing is kept between calls, so a document shows the league as it
 * stands when it is asked for.
 */
#include "local_server/mfl/mfl_exports.h"

#include "league/sport/team_codes.h"
#include "local_server/sample/scoring.h"
#include "local_server/stand_in/xml_writer.h"
#include "platform/numbers.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <set>

namespace tessellor::local::MflExport {

namespace {

// Fills up with zeros on the left and never cuts: padded(7, 2) is "07", while padded(123, 2) stays
// "123".
QString padded(int number, int digits) {
    return QString::number(number).rightJustified(digits, '0');
}

// Four positions have names of their own here and the rest keep the sample's code. The rules name
// positions by literals such as "PK" and "Def", so a name changed here has to change there too.
QString positionName(SamplePosition position) {
    switch (position) {
    case SamplePosition::K: return "PK";
    case SamplePosition::P: return "PN";
    case SamplePosition::Defence: return "Def";
    case SamplePosition::Coach: return "Coach";
    default: return samplePositionCode(position);
    }
}

QString teamCode(const SampleProTeam& team) {
    return TeamCodes::myFantasyLeague().getDefStatsNamebyStatsid(team.statsID);
}

/// The site knows no flex slots, only the fewest and the most starters of each position.
void writeStarters(XmlWriter& xml, const SampleLeague& league) {
    // The count takes in the flex slots, so it can be higher than the sum of the lowest limits
    // below.
    xml.open("starters", {{"count", double(league.lineupSlots.size())}, {"idp_starters", QString()}});
    for (const auto& [position, limit] : league.starterRanges()) {
        const auto [fewest, most] = limit;
        // A position with a fixed number gets that number alone: fewest 1 and most 1 give "1",
        // fewest 1 and most 3 give "1-3".
        const QString text = QString::number(fewest) + (most > fewest ? '-' + QString::number(most) : QString());
        xml.add("position", {{"name", positionName(position)}, {"limit", text}});
    }
    xml.close();
}

void writeFranchises(XmlWriter& xml, const SampleLeague& league) {
    xml.open("franchises", {{"count", double(league.teams.size())}});
    // The ID follows from the place in league.teams, the same index that schedule, draft and
    // lineups use for a team. Writing the teams in another order would give them the wrong IDs.
    for (int index = 0; const SampleTeam& team : league.teams) {
        xml.open("franchise", {{"id", franchiseID(index++)},
                               {"name", team.name},
                               {"abbrev", team.abbreviation},
                               {"bbidAvailableBalance", numberToFixed(team.waiverBudget, 2)}});
        // The team's division is an index into league.divisions. It is padded just like the IDs of
        // the division list below, so that division 0 is "00" in both places and the two can be
        // matched.
        if (!league.divisions.empty())
            xml.set({{"division", padded(team.division, 2)}});
        xml.close();
    }
    xml.close();

    if (league.divisions.empty())
        return;
    xml.open("divisions", {{"count", double(league.divisions.size())}});
    for (int index = 0; const QString& name : league.divisions)
        xml.add("division", {{"id", padded(index++, 2)}, {"name", name}});
    xml.close();
}

/// Writes the franchises of one week.
class WeekWriter {
public:
    // Holds references, so the writer, season and league must outlive it. The callers use it as a
    // temporary for a single write().
    WeekWriter(XmlWriter& xml, const SampleSeason& season, const SampleLeague& league, int week)
        : _xml(xml), _season(season), _league(league), _week(week) {}

    // Writes the games first, each with the away team before the home team, and then the teams
    // without a game, outside any matchup. The week must be in the schedule, as at() throws
    // otherwise; weeklyResults() checks that beforehand, and allWeeklyResults() takes its weeks
    // from the schedule itself.
    void write() {
        std::set<int> playing;
        for (const SampleGame& game : _league.schedule.at(_week)) {
            // The last regular week still counts: with 14 regular weeks, week 14 gives "1" and
            // week 15 gives "0".
            _xml.open("matchup", {{"regularSeason", _week <= _league.regularWeeks ? "1" : "0"}});
            writeFranchise(game.away, game.home);
            writeFranchise(game.home, game.away);
            _xml.close();
            playing.insert({game.away, game.home});
        }
        // Teams that are idle this week still have a lineup and perhaps a score. Without an
        // opponent they get no result.
        for (int team = 0; team < std::ssize(_league.teams); ++team) {
            if (!playing.contains(team))
                writeFranchise(team, std::nullopt);
        }
    }

private:
    // Scores need both a week that is over and stored lineups, since the points are read from the
    // lineup.
    bool isPlayed() const { return _league.isPlayed(_week) && _league.lineups.contains(_week); }

    // What is written grows with the state of the week. Without lineups there is only the ID; with
    // lineups the players follow; once the week is played there are scores as well, and a result
    // if there is an opponent.
    void writeFranchise(int team, std::optional<int> opponent) {
        _xml.open("franchise", {{"id", franchiseID(team)}});
        if (_league.lineups.contains(_week)) {
            const SampleLineup& lineup = _league.lineup(_week, team);
            if (isPlayed())
                _xml.set({{"score", numberToFixed(lineup.points, 2)}});
            if (isPlayed() && opponent) {
                // The difference is rounded to the two decimals that the scores show. Otherwise a
                // tiny floating-point remainder between two sums that both read 101.30 would make
                // a win out of a tie. A lead of 4.5 gives "W" here and, with the sign turned, "L"
                // when the opponent is written.
                const double lead = roundHalfUp(lineup.points - _league.lineup(_week, *opponent).points, 2);
                _xml.set({{"result", lead > 0 ? "W" : lead < 0 ? "L" : "T"}});
            }
            // The players become child elements, so the attributes of the franchise have to be set
            // before this point.
            writePlayers(lineup.starters, "starter");
            writePlayers(lineup.bench, "nonstarter");
        }
        _xml.close();
    }

    void writePlayers(const std::vector<int>& players, const QString& status) {
        for (const int player : players) {
            // An unfilled place in the lineup is no index into the season's players and must be
            // skipped before the lookup.
            if (player == NO_SAMPLE_PLAYER)
                continue;
            _xml.open("player", {{"id", _season.player(player).mflID}, {"status", status}});
            if (isPlayed())
                _xml.set({{"score", numberToFixed(_season.actualPoints(player, _week), 2)}});
            _xml.close();
        }
    }

    XmlWriter& _xml;
    const SampleSeason& _season;
    const SampleLeague& _league;
    int _week;
};

// One scoring rule. The points are text because they come in three forms: a multiplier from
// each(), a fraction from perYard() or a plain number for a fixed award.
struct Rule {
    const char* event;
    const char* range;
    QString points;
};

// Points for every single occurrence: 6 becomes "*6".
QString each(double points) {
    return '*' + numberToText(points);
}

// Turns points per yard into yards per point: 0.04 becomes "1/25". Rounding removes the error of
// the division, so only values whose reciprocal is a whole number come out exactly. The points
// must not be zero.
QString perYard(double points) {
    return "1/" + numberToText(roundHalfUp(1 / points));
}

void writeRules(XmlWriter& xml, const QString& positions, std::initializer_list<Rule> rules) {
    xml.open("positionRules", {{"positions", positions}});
    for (const Rule& rule : rules) {
        xml.open("rule");
        xml.addText("event", rule.event);
        xml.addText("range", rule.range);
        xml.addText("points", rule.points);
        xml.close();
    }
    xml.close();
}

} // namespace

// IDs count from one and indexes from zero, so team 11 is "0012". Code that reads an ID back has
// to subtract one, as the trade proposals do.
QString franchiseID(int team) {
    return padded(team + 1, 4);
}

QByteArray league(const SampleLeague& league, const std::map<int, QString>& homePages) {
    // Rounds up to whole minutes, so that a short limit does not become zero: 90 seconds give (90
    // + 59) / 60 = 2 minutes, written "0:02", and 5400 seconds give 90 minutes, written "1:30".
    const int minutesPerPick = (league.secondsPerPick + 59) / 60;
    XmlWriter xml("league",
                  {{"name", league.name},
                   {"lastRegularSeasonWeek", double(league.regularWeeks)},
                   {"endWeek", double(league.lastWeek())},
                   {"currentWaiverType", "BBID"},
                   {"standingsSort", "PCT,PTS,H2H,"},
                   {"h2h", "YES"},
                   {"rosterSize", double(league.rosterSize)},
                   {"playerLimitUnit", "LEAGUE"},
                   {"rostersPerPlayer", "1"},
                   {"loadRosters", "live_draft"},
                   {"draftLimitHours", QString::number(minutesPerPick / 60) + ':' + padded(minutesPerPick % 60, 2)}});
    writeFranchises(xml, league);
    writeStarters(xml, league);
    xml.open("history");
    // The map is sorted by year, so the oldest season comes first.
    for (const auto& [year, url] : homePages)
        xml.add("league", {{"year", double(year)}, {"url", url}});
    return xml.finish();
}

QByteArray freeAgents(const SampleSeason& season, const SampleLeague& league) {
    XmlWriter xml("freeAgents");
    xml.open("leagueUnit", {{"unit", "LEAGUE"}});
    for (int player = 0; player < std::ssize(season.players()); ++player) {
        // A negative owner means that no team has the player. Players at positions this league
        // does not use are left out, even though nobody owns them.
        if (league.uses(season.player(player).position) && league.ownerOf(player) < 0)
            xml.add("player", {{"id", season.player(player).mflID}});
    }
    return xml.finish();
}

QByteArray playoffBrackets(const SampleLeague& league) {
    XmlWriter xml("playoffBrackets");
    // The single bracket starts in the week after the regular season, week 15 after 14 regular
    // weeks.
    xml.add("playoffBracket", {{"id", "1"},
                               {"name", "Championship"},
                               {"startWeek", league.regularWeeks + 1.0},
                               {"teamsInvolved", double(league.playoffTeams)}});
    return xml.finish();
}

QByteArray players(const SampleSeason& season) {
    XmlWriter xml("players");
    for (const SamplePlayer& player : season.players()) {
        xml.add("player", {{"id", player.mflID},
                           {"name", player.lastName + ", " + player.firstName},
                           {"position", positionName(player.position)},
                           {"team", teamCode(season.proTeams()[player.proTeam])},
                           {"stats_id", player.statsID}});
    }
    return xml.finish();
}

QByteArray nflSchedule(const SampleSeason& season, int week, qint64 now) {
    constexpr qint64 SECONDS_PER_GAME = 3600;
    XmlWriter xml("nflSchedule", {{"week", double(week)}});
    for (const SampleProGame& game : season.games(week)) {
        // Both times are in milliseconds. The game clock simply follows real time from kick-off: a
        // quarter of an hour later 900 seconds are played and 2700 remain. The clamp keeps the
        // full 3600 before kick-off and 0 from an hour after it.
        const qint64 played = std::clamp<qint64>((now - game.kickOff) / 1000, 0, SECONDS_PER_GAME);
        xml.open("matchup", {{"kickoff", QString::number(game.kickOff / 1000)},
                             {"gameSecondsRemaining", QString::number(SECONDS_PER_GAME - played)}});
        xml.add("team", {{"id", teamCode(season.proTeams()[game.away])}, {"isHome", "0"}});
        xml.add("team", {{"id", teamCode(season.proTeams()[game.home])}, {"isHome", "1"}});
        xml.close();
    }
    return xml.finish();
}

QByteArray allWeeklyResults(const SampleSeason& season, const SampleLeague& league) {
    XmlWriter xml("allWeeklyResults");
    for (const auto& [week, games] : league.schedule) {
        xml.open("weeklyResults", {{"week", double(week)}});
        WeekWriter(xml, season, league, week).write();
        xml.close();
    }
    return xml.finish();
}

QByteArray weeklyResults(const SampleSeason& season, const SampleLeague& league, int week) {
    // Answers with an error document for a week that has no schedule, which also keeps WeekWriter
    // from looking up a missing entry.
    if (!league.schedule.contains(week))
        return error("Invalid Week");
    XmlWriter xml("weeklyResults", {{"week", double(week)}});
    WeekWriter(xml, season, league, week).write();
    return xml.finish();
}

QByteArray rosters(const SampleSeason& season, const SampleLeague& league) {
    XmlWriter xml("rosters");
    for (int index = 0; const SampleTeam& team : league.teams) {
        xml.open("franchise", {{"id", franchiseID(index++)}});
        for (const int player : team.roster)
            xml.add("player", {{"id", season.player(player).mflID}, {"status", "ROSTER"}});
        xml.close();
    }
    return xml.finish();
}

QByteArray draftResults(const SampleSeason& season, const SampleLeague& league) {
    XmlWriter xml("draftResults");
    xml.open("draftUnit", {{"unit", "LEAGUE"}});
    // Picks still to come are written too, with empty player and timestamp. The player may be
    // looked up only for a pick that is made; its time goes from milliseconds to seconds.
    for (const SamplePick& pick : league.draft) {
        xml.add("draftPick", {{"round", padded(pick.round, 2)},
                              {"pick", padded(pick.pickInRound, 2)},
                              {"franchise", franchiseID(pick.team)},
                              {"player", pick.isMade() ? season.player(pick.player).mflID : QString()},
                              {"timestamp", pick.isMade() ? QString::number(pick.madeAt / 1000) : QString()}});
    }
    return xml.finish();
}

// Takes no league, because the points are the constants of SampleScoring and so the same for every
// sample league.
QByteArray rules() {
    using Points = SampleScoring;
    XmlWriter xml("rules");
    // One set serves all five positions. The field goal ranges join without gap or overlap, and
    // their points carry no '*', as the length decides on a fixed award instead of multiplying it.
    writeRules(xml, "QB|RB|WR|TE|PK",
               {{"PY", "-50-999", perYard(Points::PASSING_YARD)},
                {"#P", "0-10", each(Points::PASSING_TOUCHDOWN)},
                {"IN", "0-10", each(Points::INTERCEPTION_THROWN)},
                {"P2", "0-10", each(Points::TWO_POINT_CONVERSION)},
                {"RY", "-50-999", perYard(Points::RUSHING_YARD)},
                {"#R", "0-10", each(Points::RUSHING_TOUCHDOWN)},
                {"R2", "0-10", each(Points::TWO_POINT_CONVERSION)},
                {"CC", "0-99", each(Points::RECEPTION)},
                {"CY", "-50-999", perYard(Points::RECEIVING_YARD)},
                {"#C", "0-10", each(Points::RECEIVING_TOUCHDOWN)},
                {"C2", "0-10", each(Points::TWO_POINT_CONVERSION)},
                {"FL", "0-10", each(Points::FUMBLE_LOST)},
                {"FG", "0-39", numberToText(Points::FIELD_GOAL_UNDER_40)},
                {"FG", "40-49", numberToText(Points::FIELD_GOAL_40_TO_49)},
                {"FG", "50-99", numberToText(Points::FIELD_GOAL_FROM_50)},
                {"EP", "0-20", each(Points::EXTRA_POINT)}});
    writeRules(xml, "Def",
               {{"SK", "0-25", each(Points::SACK)},
                {"IC", "0-10", each(Points::INTERCEPTION)},
                {"FC", "0-10", each(Points::FUMBLE_RECOVERY)},
                {"#T", "0-10", each(Points::DEFENCE_TOUCHDOWN)},
                {"SF", "0-10", each(Points::SAFETY)}});
    return xml.finish();
}

QByteArray success(const QString& userID) {
    XmlWriter xml("status");
    // Only a sign-in has a value to pass on; the other callers rely on the empty default and get
    // the bare "OK".
    if (!userID.isEmpty())
        xml.set({{"MFL_USER_ID", userID}});
    xml.write("OK");
    return xml.finish();
}

QByteArray error(const QString& text) {
    XmlWriter xml("error");
    xml.write(text);
    return xml.finish();
}

} // namespace tessellor::local::MflExport
