// The whole set-up as one JSON document, as it travels in support data.

#include "league/setup/field_json.h"
#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"

#include <stdexcept>

namespace tessellor {

using FieldJson::read;
using FieldJson::write;

// Turns a league set-up into one JSON text and applies such a text to a league again. Export
// writes the stored settings beside values worked out from them, one key each. Import parses the
// text and hands it to a SetupImporter, which works straight on the league it was given: season
// first, then positions and slots, rules, teams and players, the schedule and last the weekly
// results. The version passed to Import decides how results are read and whether a coach scoring
// rule is added.
QString LeagueConfiguration::Export() {
    Json json = Json::object();
    // This read may merge positions, so it comes before everything that shows them.
    json["usedPositionIDs"] = write(usedPositionIDs());
    json["setLineupOrder"] = write(setLineupOrder());
    json["lineupMatches"] = write(lineupMatches());

    json["leagueProvider"] = write(leagueProvider());
    json["leagueName"] = write(leagueName());
    json["myTeamID"] = myTeamID();
    json["nflWeek"] = nflWeek();
    json["numRegSeasonWeeks"] = numRegSeasonWeeks();
    json["regSeasonWinCriteria"] = write(regSeasonWinCriteria());
    json["numPlayoffTeams"] = numPlayoffTeams();
    json["numOfPlayoffGames"] = numOfPlayoffGames();
    json["weeksPerPlayoffMatchup"] = weeksPerPlayoffMatchup();
    // The importer does not read this key or the next three, through allFutureWeeks; they are
    // there for whoever reads the document.
    json["numPlayoffWeeks"] = numPlayoffWeeks();
    json["lastWeek"] = lastWeek();
    json["allWeeks"] = write(allWeeks());
    json["allFutureWeeks"] = write(allFutureWeeks());
    json["leagueGmtOffset"] = leagueGmtOffset();
    json["userGmtOffset"] = userGmtOffset();
    json["rosterState"] = write(rosterState());
    json["rosterSize"] = rosterSize();
    json["draftRounds"] = draftRounds();
    json["draftType"] = write(draftType());
    json["divisionNames"] = write(divisionNames());

    json["positions"] = write(positions());
    json["posIdMap"] = write(posIdMap());
    json["lineupRequirements"] = write(lineupRequirements());
    json["lineupRecOptimization"] = write(lineupRecOptimization());
    json["starterMaxima"] = write(starterMaxima());
    json["lineupRows"] = write(lineupRows());
    json["positionDepths"] = write(positionDepths());
    json["firstRoundPerPositionId"] = write(firstRoundPerPositionId());
    json["maxRosterLimits"] = write(maxRosterLimits());
    json["offPositions"] = write(offPositions());

    json["matchups"] = write(matchups());
    json["weeklyResults"] = write(weeklyResults());
    json["scoringRules"] = write(scoringRules());
    json["waiverRules"] = write(_rules.waivers);
    json["tradeRules"] = write(_rules.trades);
    json["victoryPointRules"] = write(victoryPointRules());
    json["keeperRules"] = write(_rules.keepers);
    json["isDynastyLeague"] = isDynastyLeague();
    json["dynastyThisYearFactor"] = dynastyThisYearFactor();
    json["dynastyNextYearFactor"] = dynastyNextYearFactor();
    json["dynastyThirdYearFactor"] = dynastyThirdYearFactor();
    json["hasSeparateRookieDraft"] = hasSeparateRookieDraft();
    json["isLineupOrderLocked"] = isLineupOrderLocked();
    json["isZeroBidsAllowed"] = isZeroBidsAllowed();
    json["isSeparatePlayerPool"] = isSeparatePlayerPool();
    json["multiRostersPerPlayer"] = multiRostersPerPlayer();
    json["numberInstancesPlayerAllowed"] = numberInstancesPlayerAllowed();

    json["teams"] = write(teams());
    json["numOfTeams"] = numOfTeams();
    json["numOfTeamsInDraft"] = numOfTeamsInDraft();
    json["teamsInDraft"] = write(teamsInDraft());
    Json& players = json["Players"] = Json::object();
    // The player's ID is the key and not a list index, and importTeams takes it back from there.
    for (const auto& [playerID, player] : _players)
        players[playerID.toStdString()] = toJson(player);

    json["changed"] = write(changed());
    json["reRunAPI"] = reRunAPI();
    return QString::fromUtf8(writeJson(json));
}

/// Applies an exported document. Derived keys are passed over, and a key that is missing changes nothing.
class SetupImporter {
public:
    // Keeps references to the league and the document, so both must outlive the importer; Import
    // builds it and runs it within one statement.
    SetupImporter(LeagueConfiguration& league, const Json& document, double version)
        : _league(league), _document(document), _version(version) {}

    /// The order matters: the rules depend on the weeks, and the results on the schedule.
    void run() {
        importSeason();
        importPositions();
        importRules();
        importTeams();
        assign("matchups", _league._season.matchups);
        importResults();
    }

private:
    using League = LeagueConfiguration;

    /// No coach scoring, and a week's result is just its fantasy points.
    static constexpr double FIRST_VERSION = 1;
    /// Results are taken as they stand, whatever the schedule says.
    static constexpr double UNCHECKED_RESULTS_VERSION = 1.1;
    // Unlike the two versions above, which must match exactly, this one is a lower bound: later
    // versions are read the same way.
    static constexpr double RESULT_RECORDS_VERSION = 1.2;

    // The value's type comes from the setter's own parameter, stripped of const and reference, so
    // a setter taking a const QString& makes this read a QString. A key holding null counts as
    // missing, and the setter is not called.
    template <typename Argument>
    void set(const char* key, void (League::*setter)(Argument)) {
        if (const Json& value = member(_document, key); !value.is_null())
            (_league.*setter)(read<std::remove_cvref_t<Argument>>(value));
    }

    // Writes the field directly, with no setter in between, so any clean-up is left to the caller.
    // The result says whether the document had a value, and an empty list counts as one: []
    // empties the field and returns true.
    template <typename Value>
    bool assign(const char* key, Value& field) {
        const Json& value = member(_document, key);
        if (!value.is_null())
            field = read<Value>(value);
        return !value.is_null();
    }

    void importSeason() {
        set("leagueProvider", &League::setLeagueProvider);
        set("leagueName", &League::setLeagueName);
        set("myTeamID", &League::setMyTeamID);
        set("nflWeek", &League::setNflWeek);
        set("numRegSeasonWeeks", &League::setNumRegSeasonWeeks);
        set("regSeasonWinCriteria", &League::setRegSeasonWinCriteria);
        set("weeksPerPlayoffMatchup", &League::setWeeksPerPlayoffMatchup);
        set("numPlayoffTeams", &League::setNumPlayoffTeams);
        set("numOfPlayoffGames", &League::setNumOfPlayoffGames);
        set("leagueGmtOffset", &League::setLeagueGmtOffset);
        set("userGmtOffset", &League::setUserGmtOffset);
        set("rosterState", &League::setRosterState);
        set("rosterSize", &League::setRosterSize);
        set("draftRounds", &League::setDraftRounds);
        set("draftType", &League::setDraftType);
        set("reRunAPI", &League::setReRunAPI);
        assign("divisionNames", _league._settings.divisionNames);
    }

    // The position list has to be in place first, because slots, starter maxima and lineup rows
    // are each checked against it.
    void importPositions() {
        assign("positions", _league._positions.list);
        assign("firstRoundPerPositionId", _league._positions.firstRounds);
        assign("maxRosterLimits", _league._positions.rosterLimits);
        set("offPositions", &League::setOffPositions);

        // The index in the list is the position ID: [4, 7] gives position 0 the provider ID 4 and
        // position 1 the provider ID 7.
        const Json::array_t& baseIDs = elements(member(_document, "posIdMap"));
        for (int positionID = 0; positionID < std::ssize(baseIDs); ++positionID)
            _league.setBaseProviderPosId(positionID, toInt(baseIDs[positionID], -1));

        // The name refers to the league's own vector, so the clean-up below edits the stored slots
        // in place.
        if (std::vector<LineupSlot>& lineup = _league._starters.requirements; assign("lineupRequirements", lineup)) {
            for (LineupSlot& slot : lineup)
                std::erase_if(slot, [this](int id) { return !SparseList::find(_league.positions(), id); });
            // Drops the slots left without a position. With no position 9, the slots {1, 2} and
            // {9} become {1, 2} and {}, and only {1, 2} stays.
            std::erase(lineup, LineupSlot{});
            // Maxima, rows and the slot analysis belong to the slots just replaced, so they go
            // too. This has to come before the document's own maxima and rows are added below, or
            // those would be lost.
            _league._starters.maxima.clear();
            _league._starters.rows.clear();
            _league.forgetSlotAnalysis();
        }
        assign("positionDepths", _league._starters.depths);
        // Read into a local list, so that unknown positions are gone before addStarterMaximum sees
        // an entry. The old maxima are cleared only when the document brings a list, even an empty
        // one.
        if (std::vector<StarterMaximum> maxima; assign("starterMaxima", maxima)) {
            _league._starters.maxima.clear();
            for (StarterMaximum& maximum : maxima) {
                std::erase_if(maximum.positionIDs,
                              [this](int id) { return !SparseList::find(_league.positions(), id); });
                _league.addStarterMaximum(std::move(maximum));
            }
        }
        importLineupRows();
    }

    /// The rows are taken whole or not at all: a set-up stored before it kept them, with any of them damaged or with
    /// more of them than a site gives, keeps none and says so, and only a load from the site gives them again.
    void importLineupRows() {
        const Json& stored = member(_document, "lineupRows");
        if (member(_document, "lineupRequirements").is_null() && stored.is_null())
            return; // nor slots: the rows stay with the slots that the league has
        // Rows collect here first, and the league's own are not touched until each stored row has
        // been checked.
        std::vector<LineupRow> rows;
        // A site has no more rows than positions and slots; more are no set-up of its.
        bool isWhole = stored.is_array() &&
                       elements(stored).size() <= _league._starters.requirements.size() + _league.positions().size();
        for (const Json& row : elements(stored)) {
            const Json& positionIDs = member(row, "positionIDs");
            const Json& maximum = member(row, "maximum");
            // Once false, isWhole stays false, and the loop ends before it adds another row. The
            // order of the tests counts too: the maximum is known to be a whole number in range
            // before it is converted below.
            isWhole = isWhole && row.is_object() && positionIDs.is_array() && !positionIDs.empty() &&
                      isCount(maximum, League::MAX_COUNT);
            if (!isWhole)
                break;
            // The reference is good for this pass only, since the next emplace_back may move the
            // rows.
            LineupRow& kept = rows.emplace_back(LineupRow{{}, maximum.get<int>()});
            for (const Json& positionID : elements(positionIDs)) {
                // An unknown position spoils the whole set here, whereas a slot merely loses it:
                // [1, 9] with no position 9 means that no row is kept. The isCount test comes
                // first so that get<int> is not tried on text or an object.
                isWhole = isWhole && isCount(positionID, League::MAX_COUNT) &&
                          SparseList::find(_league.positions(), positionID.get<int>());
                if (isWhole)
                    kept.positionIDs.push_back(positionID.get<int>());
            }
        }
        // Old rows go in either case. An empty list is whole, so it leaves no rows and clears the
        // stale mark, while a missing list beside stored lineupRequirements leaves no rows and
        // sets it.
        _league._starters.rows.clear();
        _league._starters.areRowsStale = !isWhole;
        if (!isWhole)
            return;
        for (LineupRow& row : rows)
            _league.addLineupRow(std::move(row));
    }

    /// A whole number from 0 to `most`.
    static bool isCount(const Json& value, int most) {
        // A number written as 3.0 is a floating-point value and is refused. An unsigned value too
        // big for int64 turns negative in the conversion, so the test against 0 refuses it as
        // well.
        return (value.is_number_integer() || value.is_number_unsigned()) && value.get<std::int64_t>() >= 0 &&
               value.get<std::int64_t>() <= most;
    }

    void importRules() {
        set("waiverRules", &League::setWaiverRules);
        set("tradeRules", &League::setTradeRules);
        set("victoryPointRules", &League::setVictoryPointRules);
        set("keeperRules", &League::setKeeperRules);
        set("isDynastyLeague", &League::setIsDynastyLeague);
        set("dynastyThisYearFactor", &League::setDynastyThisYearFactor);
        set("dynastyNextYearFactor", &League::setDynastyNextYearFactor);
        set("dynastyThirdYearFactor", &League::setDynastyThirdYearFactor);
        set("hasSeparateRookieDraft", &League::setHasSeparateRookieDraft);
        set("isLineupOrderLocked", &League::setIsLineupOrderLocked);
        set("isZeroBidsAllowed", &League::setIsZeroBidsAllowed);
        set("isSeparatePlayerPool", &League::setIsSeparatePlayerPool);
        set("multiRostersPerPlayer", &League::setMultiRostersPerPlayer);
        set("numberInstancesPlayerAllowed", &League::setNumberInstancesPlayerAllowed);
        // The coach rule is added only to rules that came from the document; a first-version
        // document without scoringRules leaves the league's rules as they were.
        if (assign("scoringRules", _league._scoringRules) && _version == FIRST_VERSION)
            _league._scoringRules.push_back(ScoringRule::forGroup(ScoringRule::COACH));
    }

    void importTeams() {
        assign("teams", _league._teams);
        // Emptied on every import, and the document's teamsInDraft is not read back.
        _league._teamsInDraft.clear();
        if (const Json& players = member(_document, "Players"); players.is_object()) {
            // The stored players replace the league's, so one missing from the document does not
            // linger. An empty object thus removes them all, while a missing key keeps them.
            _league.clearPlayers();
            for (const auto& [playerID, player] : members(players))
                _league.setPlayer(QString::fromStdString(playerID), read<Player>(player));
        }
    }

    // The outer index is the week and the inner one the team ID: in [[], [90, 104]] the 104
    // belongs to week 1, team 1.
    void importResults() {
        const Json::array_t& weeks = elements(member(_document, "weeklyResults"));
        for (int week = 0; week < std::ssize(weeks); ++week) {
            const Json::array_t& results = elements(weeks[week]);
            for (int teamID = 0; teamID < std::ssize(results); ++teamID)
                importResult(week, teamID, results[teamID]);
        }
    }

    // Picks the way in by version and by the form of the value. At 1.1 a plain number is stored as
    // points, as at version 1, while an object overwrites the record that reachWeeklyResult finds,
    // without going through setWeeklyResult. From 1.2 on only objects count, so a null leaves that
    // team's week alone.
    void importResult(int week, int teamID, const Json& result) {
        if (_version == FIRST_VERSION || (_version == UNCHECKED_RESULTS_VERSION && result.is_number())) {
            _league.setWeeklyResultFantasyPoints(week, teamID, toNumber(result, 0));
        } else if (_version == UNCHECKED_RESULTS_VERSION && result.is_object()) {
            if (WeeklyResults* stored = _league.reachWeeklyResult(week, teamID))
                *stored = read<WeeklyResults>(result);
        } else if (_version >= RESULT_RECORDS_VERSION && result.is_object()) {
            _league.setWeeklyResult(week, teamID, read<WeeklyResults>(result));
        }
    }

    LeagueConfiguration& _league;
    const Json& _document;
    double _version;
};

// Text that does not parse, or whose top level is not an object, throws before the importer
// starts, so the league is then unchanged.
void LeagueConfiguration::Import(const QString& json, double version) {
    JsonError error;
    const std::optional<Json> document = parseJson(json.toUtf8(), &error);
    if (!document)
        throw std::runtime_error(error.text().toStdString());
    if (!document->is_object())
        throw std::runtime_error("the league set-up is not a JSON object");
    SetupImporter(*this, *document, version).run();
    // Set after the run, so it replaces whatever value was there by then; the document's own
    // changed key is not read.
    _changed = QStringLiteral("Import");
}

} // namespace tessellor
