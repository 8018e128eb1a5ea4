/*
 * Turns the sample season and its leagues into JSON in the shape and wording of the site.
 * leagueAnswer() gathers the whole league: it walks the teams for rosters and schedules, then adds
 * the rules and the draft. The draft room has its own, smaller answer, with its own numbering of
 * teams. The functions keep no state and only read the league, so each answer shows it as it
 * stands at the call.
 */
#include "local_server/gateway/cbs_format.h"

#include "local_server/sample/scoring.h"
#include "platform/json.h"
#include "platform/numbers.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace tessellor::local::cbs {
namespace {

std::string positionCode(SamplePosition position) {
    return position == SamplePosition::Defence ? "DST" : samplePositionCode(position).toStdString();
}

/// The site puts most things into a list of one.
OrderedJson listOf(OrderedJson record) {
    return OrderedJson::array({std::move(record)});
}

// ---- Rules

QString points(double value) {
    // Only exactly 1 takes the singular: 1 gives "1 point", while 0.5 gives "0.5 points" and -1
    // gives "-1 points".
    return numberToText(value) + (value == 1 ? " point" : " points");
}

// Turns points per yard into yards per point: 0.04 for PaYd gives 1 / 0.04 = 25, so "0+ PaYds = 1
// point for every 25 PaYds". The rounding leaves whole yards, and the value must not be zero.
QString perYard(const QString& code, double value) {
    return "0+ " + code + "s = 1 point for every " + numberToText(roundHalfUp(1 / value)) + ' ' + code + 's';
}

OrderedJson scoringGroup(const std::vector<std::pair<std::string, QString>>& sentences) {
    OrderedJson group;
    for (const auto& [code, sentence] : sentences)
        group[code] = listOf({{"setting", sentence}});
    return group;
}

OrderedJson scoringSystem() {
    using S = SampleScoring;
    // The longer kicks are told as a bonus on top of the shortest one, and both bonuses are
    // measured from that same base. With 3, 4 and 5 points, the text names 3 points, then plus 1
    // point, then plus 2 points.
    const QString fieldGoal = points(S::FIELD_GOAL_UNDER_40) + "Plus " +
                              points(S::FIELD_GOAL_40_TO_49 - S::FIELD_GOAL_UNDER_40) +
                              " for a FG of 40 to 49 YdsPlus " +
                              points(S::FIELD_GOAL_FROM_50 - S::FIELD_GOAL_UNDER_40) + " for a FG of 50+ Yds";
    OrderedJson system;
    system["Offensive"] = scoringGroup({
        {"PaYd", perYard("PaYd", S::PASSING_YARD)},
        {"PaTD", points(S::PASSING_TOUCHDOWN)},
        {"PaInt", points(S::INTERCEPTION_THROWN)},
        {"Pa2P", points(S::TWO_POINT_CONVERSION)},
        {"RuYd", perYard("RuYd", S::RUSHING_YARD)},
        {"RuTD", points(S::RUSHING_TOUCHDOWN)},
        {"Ru2P", points(S::TWO_POINT_CONVERSION)},
        {"Recpt", points(S::RECEPTION)},
        {"ReYd", perYard("ReYd", S::RECEIVING_YARD)},
        {"ReTD", points(S::RECEIVING_TOUCHDOWN)},
        {"Re2P", points(S::TWO_POINT_CONVERSION)},
        {"FL", points(S::FUMBLE_LOST)},
        {"FG", fieldGoal},
        {"XP", points(S::EXTRA_POINT)},
    });
    system["Defensive"] = scoringGroup({
        {"SACK", points(S::SACK)},
        {"Int", points(S::INTERCEPTION)},
        {"DFR", points(S::FUMBLE_RECOVERY)},
        {"DTD", points(S::DEFENCE_TOUCHDOWN)},
        {"STY", points(S::SAFETY)},
    });
    return system;
}

/// The site has no flex slot as such: a position's maximum exceeds its minimum.
OrderedJson starterLimits(const SampleLeague& league) {
    // A league that starts two running backs and may use a third in the flex slot gives that
    // position active_min "2" and active_max "3". The numbers are written as text.
    OrderedJson positions;
    for (const auto& [position, range] : league.starterRanges()) {
        positions[positionCode(position)] =
            listOf({{"active_min", std::to_string(range.fewest)}, {"active_max", std::to_string(range.most)}});
    }
    return positions;
}

// A fixed count is told as a range whose two ends are equal.
OrderedJson exactly(int count) {
    return listOf({{"min", std::to_string(count)}, {"max", std::to_string(count)}});
}

OrderedJson rules(const SampleLeague& league) {
    OrderedJson sections;
    sections["leagueIdentity"]["League Name"] = league.name;
    // This counts the lineup's slots, the flex included, so it can be more than the sum of the
    // positions' minimums.
    sections["rosterLimits"]["Starters"] = exactly(static_cast<int>(league.lineupSlots.size()));
    sections["rosterLimits"]["Total Players"] = exactly(league.rosterSize);
    sections["transactionSettings"]["Add/Drop Policy"] = "Add/drops are awarded to the highest bid.";
    sections["scoringSystem"] = scoringSystem();
    sections["position"] = starterLimits(league);
    // The playoffs fill the weeks after the regular season. With 14 regular weeks and a last week
    // of 17, they start in "Week 15" and last 17 - 14 = "3 Weeks".
    sections["schedulePlayoffs"] = {
        {"Automatic Playoffs", "Yes"},
        {"Number of Playoff Teams", std::to_string(league.playoffTeams)},
        {"Playoffs Start", "Week " + std::to_string(league.regularWeeks + 1)},
        {"Playoffs Last", std::to_string(league.lastWeek() - league.regularWeeks) + " Weeks"},
        {"Matchups Per Period", "1"},
    };
    sections["draftSettings"] = {
        {"Draft Format", "Live Draft"},
        {"Draft Order Type", "Snaking"},
        {"Draft Rounds",
         std::to_string(league.rosterSize) + " Rounds, " + std::to_string(league.secondsPerPick) + " seconds a pick"},
    };
    return sections;
}

// ---- Teams

/// Every player stands under his own position, the flex starter too.
OrderedJson rosterGrid(const SampleSeason& season, const SampleLeague& league, int team) {
    OrderedJson grid{{"teamName", league.teams[team].name}};
    // The first player of a position creates its list, so a position without players has no key at
    // all.
    const auto list = [&](int player, const char* mark) {
        grid[positionCode(season.player(player).position)].push_back(season.player(player).cbsID + mark);
    };
    const std::vector<int>& starters = league.lineup(league.lineupWeek(), team).starters;
    for (const int player : starters) {
        // An unfilled slot holds this marker instead of a player's index, so it must be skipped
        // before the season is asked for the player.
        if (player != NO_SAMPLE_PLAYER)
            list(player, "");
    }
    for (const int player : league.teams[team].roster) {
        // Whoever is on the roster but not among the starters is listed as a reserve, marked "(R)"
        // after the ID.
        if (std::ranges::count(starters, player) == 0)
            list(player, " (R)");
    }
    return grid;
}

/// A week's entry holds the season's totals up to that week.
OrderedJson schedule(const SampleLeague& league, int team) {
    OrderedJson entries = OrderedJson::array();
    // Carried from week to week, so the entries are right only if the schedule is walked in
    // ascending order of weeks.
    SampleRecord total;
    for (const auto& [week, games] : league.schedule) {
        const auto game = std::ranges::find_if(
            games, [&](const SampleGame& candidate) { return candidate.home == team || candidate.away == team; });
        if (game == games.end()) {
            // A week without a game still gets an entry with the same four columns, and leaves the
            // totals as they were.
            entries.push_back({std::to_string(week), "BYE", "", ""});
            continue;
        }
        const int opponent = game->home == team ? game->away : game->home;
        QString result;
        QString record;
        // For a week still to be played, the result and the record stay empty and only the
        // opponent is told.
        if (league.isPlayed(week)) {
            const double own = league.lineup(week, team).points;
            const double other = league.lineup(week, opponent).points;
            total.pointsFor += own;
            total.pointsAgainst += other;
            total.wins += own > other ? 1 : 0;
            total.losses += own < other ? 1 : 0;
            total.ties += own == other ? 1 : 0;
            const QString outcome = own > other ? "W" : own < other ? "L" : "T";
            // The letter is for this week alone, but the points are running totals. After 100.5 to
            // 90 and then 95 to 110, the second entry reads "L 195.5-200.0" with the record
            // "1-1-0".
            result = outcome + ' ' + numberToFixed(total.pointsFor, 1) + '-' + numberToFixed(total.pointsAgainst, 1);
            record = QString("%1-%2-%3").arg(total.wins).arg(total.losses).arg(total.ties);
        }
        entries.push_back({std::to_string(week), teamNumber(opponent), result, record});
    }
    return entries;
}

} // namespace

// Teams 0, 1 and 2 become 1, 3 and 5. The same number links a team's entry to its roster, its
// schedule and its opponents' schedules, so all of them must take it from here.
QString teamNumber(int team) {
    return QString::number(2 * team + 1);
}

OrderedJson players(const SampleSeason& season) {
    OrderedJson feed = OrderedJson::array();
    for (const SamplePlayer& player : season.players()) {
        // The app knows the team units by heart, and the site has no coaches.
        if (player.position == SamplePosition::Defence || player.position == SamplePosition::Coach)
            continue;
        feed.push_back({{"player_id", player.cbsID},
                        {"player", player.lastName + ", " + player.firstName},
                        {"pos", positionCode(player.position)},
                        {"team", season.proTeams()[player.proTeam].fullName()}});
    }
    return feed;
}

OrderedJson leagueAnswer(const SampleSeason& season, const SampleLeague& league) {
    OrderedJson data;
    for (int team = 0; team < std::ssize(league.teams); ++team) {
        const std::string number = teamNumber(team).toStdString();
        // A league without divisions gives an empty text here, and its teams' division index is
        // not used.
        data["team"].push_back(
            {{"number", number},
             {"division", league.divisions.empty() ? QString() : league.divisions[league.teams[team].division]},
             {"standing", numberToFixed(league.record(team).pointsFor, 1)}});
        data["rostergrid"][number] = rosterGrid(season, league, team);
        data["schedules"][number] = schedule(league, team);
    }
    // Made once and put in twice: inside the league data and beside it.
    const OrderedJson picks = draft(season, league);
    data["rules"] = rules(league);
    data["drafts"] = picks;
    data["lastyeardrafts"] = OrderedJson::object();
    return {{"ldata", std::move(data)}, {"drafts", picks}};
}

OrderedJson draft(const SampleSeason& season, const SampleLeague& league) {
    // Starts as an object, so that a draft without picks gives {} and not null.
    OrderedJson rounds = OrderedJson::object();
    for (const SamplePick& pick : league.draft) {
        // Each pick is a list of its number in the round, the team's name and the player's ID. The
        // ID is empty while the pick is still to be made.
        rounds["Round " + std::to_string(pick.round)].push_back(
            {std::to_string(pick.pickInRound), league.teams[pick.team].name,
             pick.isMade() ? season.player(pick.player).cbsID : QString()});
    }
    return rounds;
}

OrderedJson roomSeats(const SampleLeague& league) {
    OrderedJson seats = OrderedJson::array();
    // Seats are numbered 1, 2, 3 without gaps, unlike teamNumber(). The size is read before the
    // seat is added, hence the + 1.
    for (const SampleTeam& team : league.teams)
        seats.push_back({{"teamid", std::to_string(seats.size() + 1)}, {"name", team.name}});
    return seats;
}

OrderedJson roomAnswer(const SampleLeague& league) {
    OrderedJson settings;
    // Indexing by number makes the settings a list, here of objects with one key each.
    settings[0]["Draft Type"] = "Snake";
    settings[1]["Scoring"] = "Standard";
    settings[2]["Time Per Pick"] = std::to_string(league.secondsPerPick) + " seconds";
    // A fixed text, not derived from the league. It adds up to 9 starters and 5 reserves, 14 in
    // all, and has to be kept in step with the room's roster size by hand.
    settings[3]["Roster Limits"] = "1 QB, 2 RB, 2 WR, 1 TE, 1 RB/WR/TE, 1 K, 1 DST, 5 RES";
    // The user's team is told by its seat number, so myTeam 3 gives "4", the same as its teamid
    // among the seats.
    return {{"mockdraftteams", roomSeats(league)},
            {"myteamid", std::to_string(league.myTeam + 1)},
            {"mockleaguesetting", std::move(settings)}};
}

} // namespace tessellor::local::cbs
