/*
 * Tests a league set-up and hands back the first thing found wrong, as a numbered fault with the
 * texts for its message. check() calls findFirstFault(), which builds a Validator on the league
 * and runs its tests one after another until one returns a fault. The tests share nothing but the
 * league, so their order carries the guarantees: later ones index teams that earlier ones have
 * looked up. A run can also change the league, since rosters() adds entries for unknown players.
 * Reporting is left to check().
 */
#include "league/setup/validation.h"

#include "league/calendar/timezone.h"
#include "league/calendar/week.h"
#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <type_traits>

namespace tessellor {
namespace {

using Finding = std::optional<SetupFault>;

// The current week may lie before week 1: -12 is still accepted, -13 gives fault 4.
constexpr int EARLIEST_NFL_WEEK = -12;
// Offsets are in milliseconds and tested without their sign, so exactly 12 hours either way still
// passes.
constexpr double MAX_LEAGUE_OFFSET_MS = 12 * MILLISECONDS_PER_HOUR;
constexpr double MAX_USER_OFFSET_MS = 24 * MILLISECONDS_PER_HOUR;

// Numbers are formatted through double, while a QString passes as it is. The branch has to be `if
// constexpr`, because the cast to double would not compile for a QString.
template <typename Value>
QString text(const Value& value) {
    if constexpr (std::is_arithmetic_v<Value>)
        return numberToText(static_cast<double>(value));
    else
        return value;
}

// Each argument becomes one text of `params`, so the order at the call is the order in which the
// message receives its values.
template <typename... Values>
SetupFault fault(int code, const Values&... params) {
    return {.code = code, .params = {text(params)...}};
}

/// A fault of the schedule, which ranking by fantasy points would avoid.
template <typename... Values>
SetupFault scheduleFault(int code, const Values&... params) {
    SetupFault found = fault(code, params...);
    found.params2 = {RegSeasonWinCriteria::FANTASY_POINTS};
    return found;
}

// The separator stands between the closing quote of one value and the opening quote of the next: A
// and B give "A" ,"B".
QString quoted(const QStringList& values, const QString& separator = QStringLiteral(" ,")) {
    return u'"' + values.join(u'"' + separator + u'"') + u'"';
}

/// For counts and amounts, where a negative one is as wrong as one that is too large.
bool exceeds(qint64 value, qint64 limit) {
    // Both ends pass: with a limit of 16, 0 and 16 are fine, -1 and 17 are not.
    return value < 0 || value > limit;
}

/// The tests of a set-up, each of one aspect. A test may rely on what those before it have established.
class Validator {
public:
    explicit Validator(LeagueConfiguration& league) : _league(league) {}

    // Stops at the first fault, so a set-up with several shows just the earliest in this order.
    // teams() must come before tradeOffers(), which indexes the user's team, and before
    // pointsPerRank() and conferences(), which take the last and the first team of a list that
    // must not be empty. A new test belongs after those whose results it uses.
    Finding run() {
        for (const auto test :
             {&Validator::season,        &Validator::playoffs,     &Validator::timeZones,    &Validator::rosterAndDraft,
              &Validator::divisionNames, &Validator::lineupSlots,  &Validator::positions,    &Validator::opponents,
              &Validator::tradeRules,    &Validator::pointsPerWin, &Validator::keeperRules,  &Validator::teams,
              &Validator::divisionSizes, &Validator::gamesPerWeek, &Validator::gamesPerTeam, &Validator::tradeOffers,
              &Validator::pointsPerRank, &Validator::scoring,      &Validator::players,      &Validator::rosters,
              &Validator::firstRounds,   &Validator::rosterRoom,   &Validator::conferences}) {
            if (Finding finding = (this->*test)())
                return finding;
        }
        return {};
    }

private:
    // Victory points need a schedule too. season() has already turned away a null or unknown
    // criterion.
    bool needsSchedule() const { return _league.regSeasonWinCriteria() != RegSeasonWinCriteria::FANTASY_POINTS; }
    bool usesVictoryPoints() const { return _league.regSeasonWinCriteria() == RegSeasonWinCriteria::VICTORY_POINTS; }
    /// The pseudo-team included.
    int teamCount() const { return static_cast<int>(_league.teams().size()); }

    // Null and unlisted values have separate codes, so null is tested first: a null site gives 1,
    // an unlisted one 2.
    Finding season() {
        const QString& site = _league.leagueProvider();
        const QString& criteria = _league.regSeasonWinCriteria();
        if (site.isNull())
            return fault(1);
        if (!LeagueProvider::LEGAL_VALUES.contains(site))
            return fault(2, site, quoted(LeagueProvider::LEGAL_VALUES, QStringLiteral(" , ")));
        if (_league.nflWeek() < EARLIEST_NFL_WEEK || _league.nflWeek() > NFL_WEEKS)
            return fault(4, _league.nflWeek());
        if (_league.numRegSeasonWeeks() == 0)
            return fault(5);
        if (_league.numRegSeasonWeeks() > NFL_WEEKS)
            return fault(6, _league.numRegSeasonWeeks());
        if (criteria.isNull())
            return fault(7);
        if (!RegSeasonWinCriteria::LEGAL_VALUES.contains(criteria))
            return fault(8, criteria, quoted(RegSeasonWinCriteria::LEGAL_VALUES));
        return {};
    }

    Finding playoffs() {
        const int regularWeeks = _league.numRegSeasonWeeks();
        const int playoffWeeks = _league.numPlayoffWeeks();
        // Rounds times weeks per matchup must equal the playoff weeks: 3 rounds of 1 week need 3,
        // so 4 playoff weeks give fault 10.
        const int neededWeeks = _league.numPlayoffRounds() * _league.weeksPerPlayoffMatchup();
        if (regularWeeks + playoffWeeks > NFL_WEEKS)
            return fault(9, _league.numPlayoffTeams(), playoffWeeks, regularWeeks);
        if (neededWeeks != playoffWeeks)
            return fault(10, _league.numPlayoffTeams(), neededWeeks, playoffWeeks);
        if (regularWeeks + playoffWeeks != _league.lastWeek())
            return fault(11, regularWeeks, playoffWeeks, _league.lastWeek());
        // The equality above makes this loop cover exactly the playoff weeks: 14 regular and 3
        // playoff weeks give weeks 15 to 17. A team may have at most one game in each.
        for (int week = regularWeeks + 1; week <= _league.lastWeek(); ++week) {
            for (int teamID = 0; teamID < _league.numOfTeams(); ++teamID) {
                if (_league.getTeamMatchups(week, teamID).size() > 1)
                    return fault(31, week, _league.teams()[teamID].name);
            }
        }
        return {};
    }

    Finding timeZones() {
        if (std::abs(_league.leagueGmtOffset()) > MAX_LEAGUE_OFFSET_MS)
            return fault(12, _league.leagueGmtOffset());
        if (std::abs(_league.userGmtOffset()) > MAX_USER_OFFSET_MS)
            return fault(13, _league.userGmtOffset());
        return {};
    }

    Finding rosterAndDraft() {
        if (_league.rosterState().isNull())
            return fault(14);
        if (!RosterState::LEGAL_VALUES().contains(_league.rosterState()))
            return fault(15, _league.rosterState(), quoted(RosterState::LEGAL_VALUES()));
        if (_league.rosterSize() == 0)
            return fault(16);
        if (_league.draftType().isNull())
            return fault(17);
        if (!DraftType::LEGAL_VALUES.contains(_league.draftType()))
            return fault(18, _league.draftType(), quoted(DraftType::LEGAL_VALUES));
        return {};
    }

    Finding divisionNames() {
        std::set<QString> seen;
        for (const QString& name : _league.divisionNames()) {
            // A site may skip a division ID; that is a gap, not a nameless division.
            if (name.isNull())
                continue;
            // isEmpty() is true for a null string too, so gaps must be skipped before this, or
            // they would give fault 20.
            if (name.isEmpty())
                return fault(20);
            // `second` is false when the name is already in the set. The comparison is
            // case-sensitive, so "East" and "EAST" count as two names.
            if (!seen.insert(name).second)
                return fault(21, name);
        }
        return {};
    }

    Finding lineupSlots() {
        if (_league.numOfLineupSlots() == 0)
            return fault(23);
        // Equal numbers pass: a roster of 16 may have 16 lineup slots, while 17 give fault 24.
        if (_league.numOfLineupSlots() > _league.rosterSize())
            return fault(24, _league.numOfLineupSlots(), _league.rosterSize());
        // Only a league that keeps its locked starters in their own slots needs the site's rows.
        if (_league.isLineupOrderLocked() && !_league.lineupRowsFitSlots())
            return fault(108);
        return {};
    }

    Finding positions() {
        if (_league.positions().empty())
            return fault(26);
        for (int positionID = 0; positionID < _league.numOfPositions(); ++positionID) {
            const Position& position = _league.positions()[positionID];
            if (position.name.isEmpty())
                return fault(27, positionID);
            // The lookup by name gives a single ID, so of two positions with one name at least one
            // does not get its own index back. This is the one fault that carries the exported
            // league as an attachment.
            if (_league.getPositionID(position.name) != positionID) {
                SetupFault duplicate = fault(28, position.name);
                duplicate.attachments = {_league.Export()};
                return duplicate;
            }
            if (!PositionType::LEGAL_VALUES.contains(position.type))
                return fault(29, position.name, position.type, quoted(PositionType::LEGAL_VALUES));
        }
        return {};
    }

    Finding opponents() {
        if (!needsSchedule())
            return {};
        for (int week = 1; week <= _league.numRegSeasonWeeks(); ++week) {
            const WeekMatchups& games = _league.getMatchups(week);
            // Unfilled entries are passed over. The fault gives the game's place in the list
            // counted from 0, so the third entry is reported as 2.
            const auto againstItself = std::ranges::find_if(
                games, [](const std::optional<Matchup>& game) { return game && game->homeTeam == game->awayTeam; });
            if (againstItself != games.end())
                return scheduleFault(32, week, againstItself - games.begin());
        }
        return {};
    }

    Finding tradeRules() {
        const TradeRules rules = _league.tradeRules();
        if (!_league.hasTradeRules())
            return fault(45);
        if (rules.firstWeek == 0)
            return fault(46);
        // First and last week may be the same: with a last week of 12, 12 passes and 13 gives
        // fault 48.
        if (exceeds(rules.firstWeek, rules.lastWeek))
            return fault(48, rules.lastWeek, rules.firstWeek);
        return {};
    }

    Finding pointsPerWin() {
        const double points = _league.victoryPointRules().pointsPerWin;
        // NaN needs its own test, since it does not compare equal to 0.
        if (usesVictoryPoints() && (points == 0 || std::isnan(points)))
            return fault(50, _league.regSeasonWinCriteria());
        return {};
    }

    Finding keeperRules() {
        const KeeperRules rules = _league.keeperRules();
        const int rosterSize = _league.rosterSize();
        if (!_league.hasKeeperRules())
            return fault(51);
        // Leftover values in a league without keepers cause no fault, as the tests below are not
        // reached.
        if (!rules.isKeeperLeague)
            return {};
        if (rules.earliestRound == 0)
            return fault(54);
        if (exceeds(rules.maxNumberOfKeepers, rosterSize))
            return fault(55, rules.maxNumberOfKeepers, rosterSize);
        if (exceeds(rules.earliestRound, rosterSize))
            return fault(56, rules.earliestRound, rosterSize);
        if (exceeds(rules.roundUFA, rosterSize))
            return fault(57, rules.roundUFA, rosterSize);
        // `earliestRound` is at most the roster size by now, so the limit is not negative. With a
        // roster of 16 and 10 as the earliest round, a penalty of 6 passes and 7 gives fault 58.
        if (exceeds(rules.roundPenalty, rosterSize - rules.earliestRound))
            return fault(58, rules.earliestRound, rules.roundPenalty);
        return {};
    }

    Finding teams() {
        // Passing this is what lets tradeOffers() index `teams()` with the user's ID later on.
        if (!_league.getTeam(_league.myTeamID()))
            return fault(3, _league.myTeamID(), teamCount());
        if (teamCount() < 2)
            return fault(60, teamCount());
        if (_league.numPlayoffTeams() > teamCount())
            return fault(61, teamCount(), _league.numPlayoffTeams());

        const qint64 divisions = std::ssize(_league.divisionNames());
        // A waiver budget of 0 counts as missing only up to week 1; later a team may have spent
        // all of it.
        const bool needsWaiverBucks =
            _league.waiverRules().type == WaiverType::OTHER_WAIVER_BBID && _league.nflWeek() <= 1;
        const bool needsAuctionBucks =
            _league.draftType() == DraftType::AUCTION && _league.rosterState() == RosterState::PREVIOUS;
        std::set<QString> names;
        for (int teamID = 0; teamID < teamCount(); ++teamID) {
            const Team& team = _league.teams()[teamID];
            if (!names.insert(team.name).second)
                return fault(62, team.name);
            // The pseudo-team takes part in the duplicate test above, but its division number is
            // the largest int and would fail the range test below.
            if (team.isPseudoTeam())
                continue;
            // One past the names is allowed: without divisions there is no name, and everyone is in division 0.
            if (exceeds(team.divisionID, divisions))
                return fault(63, teamID, team.divisionID, divisions);
            if (needsWaiverBucks && team.waiverBiddingBucks == 0)
                return fault(64, teamID);
            if (needsAuctionBucks && team.auctionBiddingBucks == 0)
                return fault(65, teamID);
        }
        return {};
    }

    Finding divisionSizes() {
        // A division without a team in the draft gets no entry here and is not compared.
        std::map<int, int> sizes;
        for (const int teamID : _league.teamsInDraft()) {
            if (const Team& team = _league.teams()[teamID]; !team.isPseudoTeam())
                ++sizes[team.divisionID];
        }
        // Each size is compared with the first one: 6, 6 and 4 teams give fault 95. With an empty
        // map the loop is not entered, so begin() is not dereferenced.
        for (const auto& [divisionID, size] : sizes) {
            if (size != sizes.begin()->second)
                return fault(95);
        }
        return {};
    }

    Finding gamesPerWeek() {
        if (!usesVictoryPoints())
            return {};
        for (int week = 1; week < _league.numRegSeasonWeeks(); ++week) {
            // Each game takes two teams, so full rounds fill a multiple of the number of teams.
            // With 12 teams, 6 or 12 games pass, while 5 games fill 10 places and give fault 106.
            if (2 * std::ssize(_league.getMatchups(week)) % _league.numOfTeams() != 0)
                return fault(106, week);
        }
        return {};
    }

    /// The highest ID in the schedule is let off: it may be the pseudo-team, which plays any number of games.
    Finding gamesPerTeam() {
        if (!needsSchedule())
            return {};
        // Counts the games per team ID, home and away alike. The map keeps the IDs ascending,
        // which the walk below depends on.
        std::map<int, int> games;
        for (int week = 1; week <= _league.numRegSeasonWeeks(); ++week) {
            for (const std::optional<Matchup>& game : _league.getMatchups(week)) {
                if (game) {
                    ++games[game->homeTeam];
                    ++games[game->awayTeam];
                }
            }
        }

        // Team 0 sets the number that the others must match. The subscript makes an entry of 0 if
        // it has no game, and the erase lets the walk start at ID 1.
        const int expected = games[0];
        games.erase(0);
        int teamID = 1;
        int played = 0;
        // `played` is the count of `teamID`, the ID reached before, and is tested only when a
        // further ID follows; that is how the last one escapes. With 13, 13, 12 and 20 games for
        // teams 0 to 3, the step to team 3 finds the 12 and gives fault 68 for team 2. Had team 2
        // played 13, the 20 would pass.
        for (const auto& [nextID, nextPlayed] : games) {
            if (nextID != teamID) {
                if (played != expected)
                    return scheduleFault(68, expected, teamID, played);
                // Catches a gap: if 3 follows 1, `teamID` becomes 2 and fault 69 names team 2. If
                // ID 1 itself is absent, `played` is still 0 and fault 68 comes first, unless team
                // 0 has no games either.
                if (nextID != ++teamID)
                    return scheduleFault(69, teamID);
            }
            played = nextPlayed;
        }
        return {};
    }

    /// What one team would give in a trade.
    struct TradeSide {
        // The references point into the league and the offer, so a side must not outlive them.
        // tradeOffers() keeps each within one pass of its loop.
        const Team& team;
        const std::vector<QString>& playerIDs;
        const std::vector<int>& picks;
        int waiverBucks;
        int auctionBucks;
    };

    /// The four ways in which a side can promise too much have consecutive codes.
    static Finding tradeSide(int firstCode, int offeringID, const TradeSide& side) {
        // The codes run player, pick, waiver money, auction money: 72 to 75 for the offering team,
        // 76 to 79 for the user's. `offeringID` is the offering team in both cases, so the fault
        // tells whose offer is meant.
        for (const QString& playerID : side.playerIDs) {
            if (!side.team.hasPlayer(playerID))
                return fault(firstCode, offeringID, playerID);
        }
        for (const int pick : side.picks) {
            if (!side.team.hasPick(pick))
                return fault(firstCode + 1, offeringID, pick);
        }
        if (exceeds(side.waiverBucks, side.team.waiverBiddingBucks))
            return fault(firstCode + 2, offeringID, side.waiverBucks, side.team.waiverBiddingBucks);
        if (exceeds(side.auctionBucks, side.team.auctionBiddingBucks))
            return fault(firstCode + 3, offeringID, side.auctionBucks, side.team.auctionBiddingBucks);
        return {};
    }

    Finding tradeOffers() {
        for (const TradeOffer& offer : _league.tradeOffers()) {
            const int offeringID = offer.teamIDOffering;
            if (offeringID == _league.myTeamID())
                return fault(70);
            // Has to precede the indexing below, because the ID comes with the offer and need not
            // belong to a team of this league.
            if (!_league.getTeam(offeringID))
                return fault(71, offeringID);
            const TradeSide theirs{_league.teams()[offeringID], offer.playerIDsOffered, offer.picksOffered,
                                   offer.waiverBiddingBucksOffered, offer.auctionBiddingBucksOffered};
            if (Finding finding = tradeSide(72, offeringID, theirs))
                return finding;
            const TradeSide mine{_league.teams()[_league.myTeamID()], offer.playerIDsRequested, offer.picksRequested,
                                 offer.waiverBiddingBucksRequested, offer.auctionBiddingBucksRequested};
            if (Finding finding = tradeSide(76, offeringID, mine))
                return finding;
        }
        return {};
    }

    Finding pointsPerRank() {
        if (!usesVictoryPoints())
            return {};
        const std::vector<double>& points = _league.victoryPointRules().pointsPerRank;
        if (std::ssize(points) != _league.numOfTeams())
            return fault(80, points.size(), _league.numOfTeams());
        // Looks at the last stored team only. Without the pseudo-team there, the values may rise
        // and fall freely.
        if (!_league.teams().back().isPseudoTeam())
            return {};
        if (points.front() <= 0)
            return fault(81);
        // Equal neighbours pass, a rise does not. For 12, 10, 11 index 2 finds 11 above 10, and
        // fault 82 names rank 3, counted from 1.
        for (std::size_t index = 1; index < points.size(); ++index) {
            if (points[index] > points[index - 1])
                return fault(82, index + 1, points[index - 1], points[index]);
        }
        return {};
    }

    Finding scoring() {
        // Tested first because the loop asks for each group up to GROUP_COUNT.
        if (_league.getNumScoringRules() != ScoringRule::GROUP_COUNT)
            return fault(84, _league.getNumScoringRules(), ScoringRule::TYPES.size());
        for (int group = 0; group < ScoringRule::GROUP_COUNT; ++group) {
            const ScoringRule& rule = _league.getScoringRule(group);
            for (int positionID = 0; positionID < _league.numOfPositions(); ++positionID) {
                const QString& type = _league.getPositionType(positionID);
                const std::vector<double>* points = rule.pointsOf(positionID);
                // A null `points` counts as 0 values here. The pointer itself still matters in the
                // next test, where even an empty list counts as present.
                const qsizetype count = std::ssize(SparseList::orEmpty(points));
                if (type != rule.type && points)
                    return fault(85, group, rule.type, type, commaSeparated(*points));
                // A position of the rule's type needs one value for each entry of the rule set;
                // without a list it passes only if that set is empty.
                if (type == rule.type && count != rule.ruleSet.size())
                    return fault(86, group, positionID, count, rule.ruleSet.size());
            }
        }
        return {};
    }

    static QString commaSeparated(const std::vector<double>& values) {
        QStringList texts;
        for (const double value : values)
            texts.append(text(value));
        return texts.join(u',');
    }

    Finding players() {
        for (const auto& [key, player] : _league.Players()) {
            const bool needsTeam = !isStandInID(player.playerID);
            // The null tests come before the isEmpty() tests, which are true for null as well;
            // otherwise codes 44 and 52 would not appear.
            if (player.name.isNull())
                return fault(44);
            if (needsTeam && player.nflTeam.isNull())
                return fault(52, player.name);
            if (player.name.isEmpty())
                return fault(88);
            // With 6 positions, 5 is the last valid ID; 6 and -1 give fault 89.
            if (exceeds(player.positionID, _league.numOfPositions() - 1))
                return fault(89, player.name, player.positionID, _league.numOfPositions());
            if (needsTeam && player.nflTeam.isEmpty())
                return fault(90, player.name);
        }
        return {};
    }

    // Gives each rostered ID that the league does not know a placeholder, so that rosters() can
    // dereference what getPlayer() returns. The position is not set here and keeps the player
    // type's default. As players() has run by then, it does not test these entries in the same
    // run.
    void addUnknownPlayers() {
        for (const Team& team : _league.teams()) {
            for (const PlayerOnTeam& entry : team.roster) {
                if (!_league.getPlayer(entry.playerID))
                    _league.setPlayer(entry.playerID, {.name = "Unkown", .nflTeam = "FA", .playerID = entry.playerID});
            }
        }
    }

    Finding rosters() {
        addUnknownPlayers();
        const std::vector<int>& used = _league.usedPositionIDs();
        for (const Team& team : _league.teams()) {
            for (const PlayerOnTeam& entry : team.roster) {
                const int positionID = _league.getPlayer(entry.playerID)->positionID;
                // binary_search() needs the used position IDs in ascending order; otherwise it
                // could miss one that is there.
                if (!std::ranges::binary_search(used, positionID))
                    return fault(105, _league.getPositionName(positionID));
            }
        }
        return {};
    }

    Finding firstRounds() {
        bool someoneGoesFirst = false;
        for (const int positionID : _league.usedPositionIDs()) {
            const QString& name = _league.getPositionName(positionID);
            const double round = _league.getFirstRoundForPosition(positionID);
            // NaN must be caught first, because both comparisons below are false for it.
            if (std::isnan(round))
                return fault(97, name);
            // Built by hand because the round goes to the description, the position and the number
            // of rounds to the advice.
            if (round < 1 || round > _league.draftRounds())
                return SetupFault{.code = 98, .params = {text(round)}, .params2 = {name, text(_league.draftRounds())}};
            // Only exactly 1 counts. If the earliest position starts in round 2, or no position is
            // used, fault 99 follows.
            someoneGoesFirst = someoneGoesFirst || round == 1;
        }
        if (!someoneGoesFirst)
            return fault(99);
        return {};
    }

    Finding rosterRoom() {
        // More draft rounds than roster places pass only in season.
        if (_league.draftRounds() > _league.rosterSize() && _league.rosterState() != RosterState::INSEASON)
            return fault(102, _league.draftRounds(), _league.rosterSize());
        qint64 room = 0;
        for (const int positionID : _league.usedPositionIDs()) {
            // A position with no limit, or a negative one, can take any number of players, so
            // there is room enough whatever the others allow.
            const std::optional<int> limit = _league.rosterLimit(positionID);
            if (!limit || *limit < 0)
                return {};
            room += *limit;
        }
        // Limits of 2, 6 and 7 leave room for 15 players, so a roster of 16 could not be filled
        // and gives fault 103.
        if (room < _league.rosterSize())
            return fault(103, room, _league.rosterSize());
        return {};
    }

    Finding conferences() {
        using namespace LC_OBJECT_INDEXES;
        // Applies to one site only. The first team alone shows whether the league has conferences;
        // teams() has made sure that there is one.
        if (_league.leagueProvider() != LeagueProvider::RTFSPORTS || _league.teams().front().conferenceID.isEmpty())
            return {};
        for (const int element : {DIVISION_NAMES, TEAMS_GENERAL, TEAMS_DRAFTPICKS}) {
            // One of the three elements with another status than the default is enough for the
            // fault.
            if (LC_Status::instance().getStatus(element) != LC_Status::DEFAULT)
                return fault(107);
        }
        return {};
    }

    // Not const, because addUnknownPlayers() stores players in the caller's league.
    LeagueConfiguration& _league;
};

} // namespace

// The validator is gone after the call, but players it has added stay in the league.
std::optional<SetupFault> findFirstFault(LeagueConfiguration& league) {
    return Validator(league).run();
}

// A fault gives false even when it is reported as a mere warning. The call can add placeholder
// players to this league.
bool LeagueConfiguration::check(const QString& mode) {
    const std::optional<SetupFault> found = findFirstFault(*this);
    if (!found)
        return true;
    // Each other mode reports an error. Attachments go with errors only, so a warning about a
    // duplicate position name comes without the exported league.
    if (mode == AS_WARNING)
        Global::utility().reportWarning(moduleID, found->code, found->params, found->params2);
    else
        Global::utility().reportError(moduleID, found->code, found->params, found->params2, found->attachments);
    return false;
}

} // namespace tessellor
