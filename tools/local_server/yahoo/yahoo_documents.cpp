/*
 * Turns the sample leagues into XML documents shaped like Yahoo's, and the sample season's players
 * into JSON records. Each public XML function makes a Document, lets the write helpers add to it
 * and returns its bytes; those for one league mostly go through belowLeague() or forEachTeam(),
 * which put the league's own fields first. Nesting follows C++ scopes: an element stays open while
 * its Scope lives, so the order of declarations and blocks decides the shape of the XML. Nothing
 * is kept between calls. Teams and divisions are indexes from zero in the sample and numbers from
 * one in the documents.
 */
#include "local_server/yahoo/yahoo_documents.h"

#include "league/sport/team_codes.h"
#include "local_server/sample/scoring.h"
#include "platform/json.h"
#include "platform/numbers.h"

#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace tessellor::local::YahooDocument {

namespace {

/// Yahoo numbers the team defences from here, by their team's stats ID.
constexpr int FIRST_DEFENCE_ID = 100'000;

// An XML document in the making. The constructor opens the root and the elements of its path,
// which stay open until finish(); whatever is opened later is closed by its Scope.
class Document {
public:
    /// Holds elements open for as long as it lives.
    class [[nodiscard]] Scope {
    public:
        // A path opens one element for each name, the later ones inside the earlier.
        // "roster/players" has one slash, so the depth is 2 and the destructor writes two end
        // tags.
        Scope(QXmlStreamWriter& writer, const QString& path) : _writer(writer), _depth(path.count('/') + 1) {
            for (const QString& name : path.split('/'))
                _writer.writeStartElement(name);
        }
        // A copy would close the same elements a second time. open() can still return a Scope by
        // value, because it is built directly in the caller's variable.
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            for (qsizetype level = 0; level < _depth; ++level)
                _writer.writeEndElement();
        }

    private:
        // The Document owns the writer, so a Scope must not outlive it. Declaring the Document
        // first ensures that.
        QXmlStreamWriter& _writer;
        qsizetype _depth;
    };

    /// What is added goes below `path`.
    explicit Document(const QString& path) {
        _writer.writeStartDocument();
        _writer.writeStartElement("fantasy_content");
        // Both namespaces are declared while the root's start tag is still open, so they hold for
        // the whole document. The elements below carry no prefix and fall under the default one.
        _writer.writeNamespace("http://yahoo.example/v1/base", "yahoo");
        _writer.writeDefaultNamespace("http://yahoo.example/fantasy/v2/base");
        for (const QString& name : path.split('/'))
            _writer.writeStartElement(name);
    }

    Scope open(const QString& path) { return {_writer, path}; }
    // Writes one element with text and closes it at once, along with the parents named in the
    // path: "name/full" gives a full element inside a name element. Two calls that share a parent
    // in their paths make two parents; to share one, open() it first.
    void add(const QString& path, const QString& text) {
        const Scope element = open(path);
        _writer.writeCharacters(text);
    }
    // Integers come here too, by conversion to double.
    void add(const QString& path, double number) { add(path, numberToText(number)); }

    // Closes the elements that the constructor opened. Any Scope should have ended before, or its
    // end tags would come too late to matter.
    QByteArray finish() {
        _writer.writeEndDocument();
        return _bytes;
    }

private:
    QByteArray _bytes;
    QXmlStreamWriter _writer{&_bytes};
};

// One statistic of the league's scoring. The id ties its entry among the categories to its entry
// among the modifiers.
struct Stat {
    int id;
    const char* positionType;
    const char* name;
    std::optional<double> points; ///< None for a statistic that is only shown.
};

// The one source for both the categories and the modifiers, which list the statistics in this
// order. Of the 24 entries, 8 and 31 have no points, so there are 24 categories and 22 modifiers.
// The three shortest field goal ranges share one value, since the sample scoring does not tell
// them apart.
constexpr Stat STATS[] = {
    {4, "O", "Passing Yards", SampleScoring::PASSING_YARD},
    {5, "O", "Passing Touchdowns", SampleScoring::PASSING_TOUCHDOWN},
    {6, "O", "Interceptions", SampleScoring::INTERCEPTION_THROWN},
    {8, "O", "Rushing Attempts", std::nullopt},
    {9, "O", "Rushing Yards", SampleScoring::RUSHING_YARD},
    {10, "O", "Rushing Touchdowns", SampleScoring::RUSHING_TOUCHDOWN},
    {11, "O", "Receptions", SampleScoring::RECEPTION},
    {12, "O", "Receiving Yards", SampleScoring::RECEIVING_YARD},
    {13, "O", "Receiving Touchdowns", SampleScoring::RECEIVING_TOUCHDOWN},
    {16, "O", "2-Point Conversions", SampleScoring::TWO_POINT_CONVERSION},
    {18, "O", "Fumbles Lost", SampleScoring::FUMBLE_LOST},
    {19, "K", "Field Goals 0-19 Yards", SampleScoring::FIELD_GOAL_UNDER_40},
    {20, "K", "Field Goals 20-29 Yards", SampleScoring::FIELD_GOAL_UNDER_40},
    {21, "K", "Field Goals 30-39 Yards", SampleScoring::FIELD_GOAL_UNDER_40},
    {22, "K", "Field Goals 40-49 Yards", SampleScoring::FIELD_GOAL_40_TO_49},
    {23, "K", "Field Goals 50+ Yards", SampleScoring::FIELD_GOAL_FROM_50},
    {29, "K", "Point After Attempt Made", SampleScoring::EXTRA_POINT},
    {31, "DT", "Points Allowed", std::nullopt},
    {32, "DT", "Sack", SampleScoring::SACK},
    {33, "DT", "Interception", SampleScoring::INTERCEPTION},
    {34, "DT", "Fumble Recovery", SampleScoring::FUMBLE_RECOVERY},
    {35, "DT", "Touchdown", SampleScoring::DEFENCE_TOUCHDOWN},
    {36, "DT", "Safety", SampleScoring::SAFETY},
    {49, "DT", "Kickoff and Punt Return Touchdowns", SampleScoring::DEFENCE_TOUCHDOWN},
};

// Used for players and for lineup slots alike, so that a player's position and the slot made for
// it carry the same name.
QString positionName(SamplePosition position) {
    return position == SamplePosition::Defence ? "DEF" : samplePositionCode(position);
}

// A slot that is not flex is named after its first position, so it must have at least one.
QString slotName(const SampleSlot& slot) {
    return slot.isFlex() ? "W/R/T" : positionName(slot.positions.front());
}

// A defence has no ID of its own here and gets one from its team: stats ID 7 becomes "100007".
// Other players keep their stats ID. Rosters, draft picks and allPlayers() all use this function,
// which is what lets their records be matched.
QString playerID(const SampleSeason& season, int player) {
    return season.player(player).position == SamplePosition::Defence
               ? QString::number(FIRST_DEFENCE_ID + season.proTeamOf(player).statsID)
               : season.player(player).statsID;
}

// Goes by the team's stats ID, so a defence and a player of the same team get the same
// abbreviation.
QString teamAbbreviation(const SampleSeason& season, int player) {
    return TeamCodes::yahoo().getDefStatsNamebyStatsid(season.proTeamOf(player).statsID);
}

// Writes into the element that the caller has opened and opens none for the league itself.
void writeLeague(Document& document, const KeyedLeague& league) {
    document.add("league_key", league.key);
    // The ID is the key's last part: "359.l.30001" gives "30001".
    document.add("league_id", league.key.section('.', -1));
    document.add("name", league.sample.name);
    document.add("draft_status", league.sample.isDrafting() ? "draft" : "postdraft");
    document.add("num_teams", static_cast<int>(league.sample.teams.size()));
    document.add("scoring_type", "head");
    document.add("renew", "");
    document.add("start_week", 1);
    document.add("end_week", league.sample.lastWeek());
}

// The caller opens the team element, so that it can add more to it afterwards. `team` is an index
// into the sample's teams: index 0 has the ID 1 and a key ending in ".t.1".
void writeTeam(Document& document, const KeyedLeague& league, int team) {
    document.add("team_key", league.teamKey(team));
    document.add("team_id", team + 1);
    document.add("name", league.sample.teams[team].name);
    // The element is left out for the other teams rather than written as 0.
    if (team == league.sample.myTeam)
        document.add("is_owned_by_current_login", 1);
    // Without divisions there is no ID to refer to. With them, the number has to match the one
    // that writeDivisions() gives, hence the same step from index to ID.
    if (!league.sample.divisions.empty())
        document.add("division_id", league.sample.teams[team].division + 1);
}

// Unlike writeTeam(), this opens its own element. An empty `selectedPosition` leaves out the
// lineup place, as teamPlayers() needs.
void writePlayer(Document& document, const SampleSeason& season, int player, const QString& selectedPosition = {}) {
    const auto element = document.open("player");
    document.add("player_id", playerID(season, player));
    document.add("name/full", season.player(player).name());
    document.add("editorial_team_abbr", teamAbbreviation(season, player));
    document.add("display_position", positionName(season.player(player).position));
    if (!selectedPosition.isEmpty())
        document.add("selected_position/position", selectedPosition);
}

void writeRoster(Document& document, const KeyedLeague& league, int team) {
    // Opened before the check below, so that a league still drafting shows an empty list of
    // players instead of none.
    const auto players = document.open("roster/players");
    // Yahoo makes the lineups only when the draft is over.
    if (league.sample.isDrafting())
        return;
    // Starters and lineup slots run in parallel: the player at index 2 of the starters fills the
    // slot at index 2.
    const std::vector<int>& starters = league.sample.lineup(league.sample.lineupWeek(), team).starters;
    for (const int player : league.sample.teams[team].roster) {
        // A player who is not among the starters is on the bench, "BN".
        const auto slot = std::ranges::find(starters, player);
        writePlayer(document, league.season, player,
                    slot == starters.end() ? "BN" : slotName(league.sample.lineupSlots[slot - starters.begin()]));
    }
}

// Lists each kind of place once with its count, in the order of first appearance.
void writeRosterPositions(Document& document, const SampleLeague& sample) {
    QStringList places;
    std::ranges::transform(sample.lineupSlots, std::back_inserter(places), slotName);
    // The bench is what the lineup leaves of the roster: with a roster of 15 and 9 slots, 6 places
    // are added. The roster must not be smaller than the lineup, or the count would be negative.
    places += QStringList(sample.rosterSize - places.size(), "BN");

    const auto list = document.open("roster_positions");
    while (!places.isEmpty()) {
        // A copy, because the entry it comes from is removed from the list below while the name is
        // still in use.
        const QString place = places.first();
        const auto element = document.open("roster_position");
        document.add("position", place);
        // removeAll() returns how many entries it took out, which is the count, and it also
        // shortens the list so that the loop ends. Places A, B, A, BN give A 2, B 1 and BN 1 in
        // three rounds.
        document.add("count", static_cast<int>(places.removeAll(place)));
    }
}

void writeStatCategories(Document& document) {
    const auto list = document.open("stat_categories/stats");
    for (const Stat& stat : STATS) {
        const auto element = document.open("stat");
        document.add("stat_id", stat.id);
        document.add("name", stat.name);
        document.add("position_type", stat.positionType);
        // Marks the statistics that writeStatModifiers() passes over.
        if (!stat.points)
            document.add("stat_position_types/stat_position_type/is_only_display_stat", 1);
    }
}

// Gives the points for each statistic that scores; the names stand only among the categories.
void writeStatModifiers(Document& document) {
    const auto list = document.open("stat_modifiers/stats");
    for (const Stat& stat : STATS) {
        if (!stat.points)
            continue;
        const auto element = document.open("stat");
        document.add("stat_id", stat.id);
        document.add("value", *stat.points);
    }
}

// A league without divisions gets an empty list.
void writeDivisions(Document& document, const SampleLeague& sample) {
    const auto list = document.open("divisions");
    for (int division = 0; division < std::ssize(sample.divisions); ++division) {
        const auto element = document.open("division");
        document.add("division_id", division + 1);
        document.add("name", sample.divisions[division]);
    }
}

// Writes one game with the away team first. A week that has not been played has neither is_tied
// nor a winner, and both totals are 0.
void writeMatchup(Document& document, const KeyedLeague& league, int week, const SampleGame& game) {
    const bool isPlayed = league.sample.isPlayed(week);
    // The lineup is asked for its points only when the week has been played.
    const auto points = [&](int team) { return isPlayed ? league.sample.lineup(week, team).points : 0; };

    const auto element = document.open("matchup");
    document.add("week", week);
    if (isPlayed) {
        const bool isTied = points(game.home) == points(game.away);
        document.add("is_tied", isTied ? 1 : 0);
        // A tie names no winner. At 101.5 for the home team and 98 for the away team, is_tied is 0
        // and the winner is the home team's key.
        if (!isTied)
            document.add("winner_team_key",
                         league.teamKey(points(game.home) > points(game.away) ? game.home : game.away));
    }
    const auto sides = document.open("teams");
    for (const int team : {game.away, game.home}) {
        const auto side = document.open("team");
        writeTeam(document, league, team);
        document.add("team_points/total", numberToFixed(points(team), 2));
    }
}

/// The league's document, with `write` for what is asked below it.
template <class Write>
QByteArray belowLeague(const KeyedLeague& league, const QString& path, Write write) {
    Document document("leagues/league");
    writeLeague(document, league);
    {
        // The inner block ends this scope before finish() ends the document.
        const auto below = document.open(path);
        write(document);
    }
    return document.finish();
}

// Calls `write` with each team's index after the team's common fields, while its element is still
// open, so that what it adds lies inside that team.
template <class Write>
QByteArray forEachTeam(const KeyedLeague& league, const QString& path, Write write) {
    return belowLeague(league, path, [&](Document& document) {
        for (int team = 0; team < std::ssize(league.sample.teams); ++team) {
            const auto element = document.open("team");
            writeTeam(document, league, team);
            write(document, team);
        }
    });
}

} // namespace

QByteArray myLeagues(const std::vector<KeyedLeague>& leagues) {
    Document document("users/user/games/game/leagues");
    for (const KeyedLeague& each : leagues) {
        const auto element = document.open("league");
        writeLeague(document, each);
    }
    return document.finish();
}

// Only the user's own team of each league, so every team listed carries the ownership mark.
QByteArray myTeams(const std::vector<KeyedLeague>& leagues) {
    Document document("users/user/games/game/teams");
    for (const KeyedLeague& each : leagues) {
        const auto element = document.open("team");
        writeTeam(document, each, each.sample.myTeam);
    }
    return document.finish();
}

QByteArray league(const KeyedLeague& league) {
    Document document("leagues/league");
    writeLeague(document, league);
    return document.finish();
}

QByteArray teams(const KeyedLeague& league) {
    // The common fields are the whole answer here, so there is nothing to add for a team.
    return forEachTeam(league, "teams", [](Document&, int) {});
}

// The teams stand at the top, without a league around them, in the order asked for. Every index
// must be valid; the caller checks that.
QByteArray teamPlayers(const KeyedLeague& league, const std::vector<int>& teams) {
    Document document("teams");
    for (const int team : teams) {
        const auto element = document.open("team");
        writeTeam(document, league, team);
        const auto players = document.open("players");
        for (const int player : league.sample.teams[team].roster)
            writePlayer(document, league.season, player);
    }
    return document.finish();
}

// Each player comes with a lineup place, which teamPlayers() leaves out.
QByteArray rosters(const KeyedLeague& league) {
    return forEachTeam(league, "teams", [&](Document& document, int team) { writeRoster(document, league, team); });
}

QByteArray draftResults(const KeyedLeague& league) {
    // The key's first part names the game and begins each player key: "359.l.30001" gives "359",
    // and a player with the ID 12 becomes "359.p.12".
    const QString game = league.key.section('.', 0, 0);
    return belowLeague(league, "draft_results", [&](Document& document) {
        for (const SamplePick& pick : league.sample.draft) {
            const auto element = document.open("draft_result");
            document.add("pick", pick.overall);
            document.add("round", pick.round);
            document.add("team_key", league.teamKey(pick.team));
            // A pick still to come is listed with its number, round and team, but has no player to
            // look up.
            if (pick.isMade())
                document.add("player_key", game + ".p." + playerID(league.season, pick.player));
        }
    });
}

QByteArray settings(const KeyedLeague& league) {
    const SampleLeague& sample = league.sample;
    return belowLeague(league, "settings", [&](Document& document) {
        document.add("is_auction_draft", 0);
        document.add("uses_playoff", 1);
        // The playoffs follow directly on the regular season: after 14 regular weeks they start in
        // week 15.
        document.add("playoff_start_week", sample.regularWeeks + 1);
        document.add("num_playoff_teams", sample.playoffTeams);
        document.add("waiver_type", "FR");
        document.add("max_teams", static_cast<int>(sample.teams.size()));
        writeRosterPositions(document, sample);
        writeStatCategories(document);
        writeStatModifiers(document);
        writeDivisions(document, sample);
    });
}

// Goes through the schedule and not through `weeks`, so games come in the schedule's order, a week
// asked for twice appears once, and a week that is not in the schedule adds nothing.
QByteArray scoreboard(const KeyedLeague& league, const std::vector<int>& weeks) {
    return belowLeague(league, "scoreboard/matchups", [&](Document& document) {
        for (const auto& [week, games] : league.sample.schedule) {
            if (std::ranges::find(weeks, week) == weeks.end())
                continue;
            for (const SampleGame& game : games)
                writeMatchup(document, league, week, game);
        }
    });
}

QByteArray standings(const KeyedLeague& league) {
    return forEachTeam(league, "standings/teams", [&](Document& document, int team) {
        const SampleRecord record = league.sample.record(team);
        const auto totals = document.open("team_standings/outcome_totals");
        document.add("wins", record.wins);
        document.add("losses", record.losses);
        document.add("ties", record.ties);
    });
}

// One record for every player of the season, drafted or not, with the same IDs and positions as in
// the XML documents.
OrderedJson allPlayers(const SampleSeason& season) {
    OrderedJson records = OrderedJson::array();
    for (int player = 0; player < std::ssize(season.players()); ++player) {
        records.push_back({{"player_id", playerID(season, player)},
                           {"player", season.player(player).name()},
                           {"team", season.proTeamOf(player).fullName()},
                           {"teamabbr", teamAbbreviation(season, player)},
                           {"pos", positionName(season.player(player).position)}});
    }
    return records;
}

} // namespace tessellor::local::YahooDocument
