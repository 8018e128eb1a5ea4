#pragma once

#include "league/setup/enumerations.h"
#include "league/setup/player_dictionary.h"
#include "league/setup/position.h"
#include "league/setup/rules.h"
#include "league/setup/schedule.h"
#include "league/setup/scoring_rule.h"
#include "league/setup/team.h"
#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tessellor {

struct LeaguePreset;

/// The set-up of the selected league: what its site or a preset delivered, overlaid with the user's overrides.
///
/// A load calls `clear`, fills the set-up through its setters and asks `check` whether the result makes sense. No
/// setter refuses a value, and none can be made to misbehave: a count that no league has is stored as `MAX_COUNT`, a
/// store at a negative or absurd index does nothing, and a read of something missing gives null, empty or zero. A text
/// that was never set is a null `QString`.
class LeagueConfiguration : public SingleInstance<LeagueConfiguration> {
public:
    /// The module code of the findings of `check`.
    static inline const QString moduleID = QStringLiteral("LC");
    static inline const QString NO_LIMIT = QStringLiteral("No Limit");
    /// The modes of `check`.
    static inline const QString AS_ERROR = QStringLiteral("Error");
    static inline const QString AS_WARNING = QStringLiteral("Warning");
    /// Stands for a negative or larger count of weeks, playoff teams, roster places or draft rounds.
    static constexpr int MAX_COUNT = 300;
    /// The version of the support data that `Export` writes for.
    static constexpr double EXPORT_VERSION = 1.5;

    /// What the selected league slot lets the user choose from. It belongs to the menu and survives `clear`.
    struct SlotChoices {
        QStringList rosterStates{RosterState::PREVIOUS, RosterState::DRAFT, RosterState::INSEASON};
        QStringList leagueTypes{LeagueType::REDRAFT, LeagueType::KEEPER, LeagueType::DYNASTY};
    };

    /// Starts out as after `clear`.
    LeagueConfiguration();

    // ---- The set-up as a whole

    /// Empties the set-up for the next league, then whatever was derived from it (see `clearing`), the element statuses
    /// and the screens. `weeksPerPlayoffMatchup` and the week lists stay until a setter replaces them.
    void clear();
    /// Emitted by `clear` for the stores of later layers: the intermediate projections, then the draft lists.
    Signal<> clearing;

    /// Reports the first fault of the set-up, as a warning for `AS_WARNING` and otherwise as an error, and tells
    /// whether there was none. A rostered player whom the dictionary lacks is added to it as unknown.
    bool check(const QString& mode);

    /// The set-up as JSON, less the lineups, the trade offers, the waiver calendar and the game counts.
    QString Export();
    /// Everything that the set-up holds, so that what a load wrote can be taken back.
    class Snapshot;
    Snapshot snapshot() const;
    /// Puts the set-up back as it was when `snapshot` was taken, the derived stores, the element statuses and the
    /// screens being left alone: as if the writes since had never been.
    void restore(Snapshot snapshot);

    /// Applies a document of `Export` to a cleared set-up. `version` is that of the support data that held it. Throws a
    /// `std::runtime_error`, having changed nothing, when the text is no JSON object.
    void Import(const QString& json, double version);

    // The built-in presets; each expects a cleared set-up.
    void setDefaultData();
    /// Returns the account text that the selected league slot is to take.
    QString setDaraExpertsContest();
    void setTestData();
    void setFanDuelData(const QString& sport);
    void setDraftKingsData(const QString& sport);

    /// Names the last change made through this class. Nothing decides on it; it is a clue in support data.
    const QString& changed() const { return _changed; }
    void setChanged(const QString& change) { _changed = change; }
    void resetChanged();
    bool reRunAPI() const { return _settings.reRunAPI; }
    void setReRunAPI(bool reRun) { _settings.reRunAPI = reRun; }

    SlotChoices& slotChoices() { return _slotChoices; }

    // ---- League and season

    const QString& leagueProvider() const { return _settings.leagueProvider; }
    /// Also sets `isLineupOrderLocked`, which holds for CBS alone.
    void setLeagueProvider(const QString& site);
    const QString& leagueName() const { return _settings.leagueName; }
    void setLeagueName(const QString& name);
    int myTeamID() const { return _settings.myTeamID; }
    /// Has `teamsInDraft` worked out anew, even for the same team.
    void setMyTeamID(int teamID);

    /// The current week of the real season; negative before it.
    int nflWeek() const { return _settings.nflWeek; }
    void setNflWeek(int week);
    int numRegSeasonWeeks() const { return _settings.numRegSeasonWeeks; }
    void setNumRegSeasonWeeks(int weeks);
    const QString& regSeasonWinCriteria() const { return _settings.regSeasonWinCriteria; }
    void setRegSeasonWinCriteria(const QString& criteria);

    int weeksPerPlayoffMatchup() const { return _weeksPerPlayoffMatchup; }
    /// Takes effect at the next `setNumPlayoffTeams`.
    void setWeeksPerPlayoffMatchup(int weeks);
    int numPlayoffTeams() const { return _settings.numPlayoffTeams; }
    /// Stores at least 1, and works out `numPlayoffWeeks` and `lastWeek`.
    void setNumPlayoffTeams(int count);
    /// The rounds that it takes to get from `numPlayoffTeams` to one.
    int numPlayoffRounds() const;
    int numPlayoffWeeks() const { return _settings.numPlayoffWeeks; }
    int numOfPlayoffGames() const { return _settings.numOfPlayoffGames; }
    void setNumOfPlayoffGames(int games);
    int lastWeek() const { return _settings.lastWeek; }

    /// 1 to `lastWeek`, then 19 and 20 (the next two seasons) in a keeper or dynasty league.
    const std::vector<int>& allWeeks() const { return _allWeeks; }
    /// The current week, at least 1, to `lastWeek`, then 19 and 20 in a dynasty league.
    const std::vector<int>& allFutureWeeks() const { return _allFutureWeeks; }
    /// Rebuilds both lists, as every setter that they depend on does.
    void fillWeeks();

    /// Offsets from UTC in milliseconds.
    double leagueGmtOffset() const { return _settings.leagueGmtOffset; }
    void setLeagueGmtOffset(double offset) { _settings.leagueGmtOffset = offset; }
    double userGmtOffset() const { return _settings.userGmtOffset; }
    void setUserGmtOffset(double offset) { _settings.userGmtOffset = offset; }

    const QString& rosterState() const { return _settings.rosterState; }
    void setRosterState(const QString& state);
    int rosterSize() const { return _settings.rosterSize; }
    void setRosterSize(int size);
    int draftRounds() const { return _settings.draftRounds; }
    void setDraftRounds(int rounds);
    const QString& draftType() const { return _settings.draftType; }
    void setDraftType(const QString& type);

    /// By division ID.
    const std::vector<QString>& divisionNames() const { return _settings.divisionNames; }
    QString getDivisionName(int divisionID) const;
    void setDivisionName(int divisionID, const QString& name);
    void addDivisionName(const QString& name);
    /// Later names move down; no team's division changes.
    void removeDivision(int index);
    /// Also puts every team into division 0.
    void removeAllDivisions();

    // ---- Positions and lineup slots

    /// By position ID.
    const std::vector<Position>& positions() const { return _positions.list; }
    int numOfPositions() const { return static_cast<int>(_positions.list.size()); }
    const QString& getPositionName(int positionID) const;
    const QString& getPositionType(int positionID) const;
    /// -1 when no position has that name.
    int getPositionID(const QString& name) const;
    void setPositionName(int positionID, const QString& name);
    void setPosition(int positionID, Position position);
    /// Appends a position and returns its ID.
    int addPosition(Position position);
    void clearPositions() { _positions.list.clear(); }

    /// Each position's `StandardPosition`.
    const std::vector<std::optional<int>>& posIdMap() const { return _positions.baseIDs; }
    void setBaseProviderPosId(int positionID, int basePositionID);
    /// QB where none is recorded.
    int getBaseProviderPosId(int positionID) const;

    /// The starting slots in lineup order: by highest position ID, then by size. Filled from the front, a flex slot
    /// thus comes after the fixed slots of all its positions.
    const std::vector<LineupSlot>& lineupRequirements() const { return _starters.requirements; }
    int numOfLineupSlots() const { return static_cast<int>(_starters.requirements.size()); }
    const LineupSlot& getLineupRequirement(int slot) const;
    /// Replaces a slot, or appends one at `numOfLineupSlots`, and restores the lineup order. An empty slot or a later
    /// index is ignored.
    void setLineupRequirement(int slot, LineupSlot positionIDs);
    void clearLineupRequirements() { _starters = {}; }
    /// Sorts the IDs within every slot and returns a copy of the slots in lineup order.
    std::vector<LineupSlot> setLineupOrder();
    /// By level, then by slot: the positions to try there. A position that k different kinds of flex slot share is
    /// tried in them at level k - 1; fixed slots are filled at level 0.
    const std::vector<std::vector<LineupSlot>>& lineupRecOptimization() const { return _starters.levels; }
    /// The caps that a lineup must keep beyond its slots. They go with the slots: `clearLineupRequirements` drops them.
    const std::vector<StarterMaximum>& starterMaxima() const { return _starters.maxima; }
    /// Keeps a cap on the starters of a group of positions. An empty group or a negative cap is ignored.
    void addStarterMaximum(StarterMaximum maximum);
    /// The site's own lineup rows that the slots were made of, each with the most starters it may have; empty where the
    /// site gives its slots alone. A slot holds a starter for a row whose positions it all lists. They go with the
    /// slots.
    const std::vector<LineupRow>& lineupRows() const { return _starters.rows; }
    /// Whether the rows are those that the slots were made of, as far as the slots and the maxima tell: no more of them
    /// than positions and slots, each position of a slot listed by a row that the slot may hold, the rows filling every
    /// slot together, each up to its maximum, and placing no more of a maximum's positions in the slots than it allows.
    /// False where a stored set-up had no rows or damaged ones, and for a site that makes its slots of rows where there
    /// are none; true without rows otherwise, where the slots are the rule.
    bool lineupRowsFitSlots() const;
    /// Keeps a row. An empty row or a negative maximum is ignored.
    void addLineupRow(LineupRow row);
    /// Lays the rows and maxima that the slots had over slots made anew. Where the rows no longer fit the slots, none
    /// of them and none of the maxima are kept, and only a load from the site gives them again; without rows, the
    /// maxima go with the slots that they were for.
    void keepLineupRows(std::vector<StarterMaximum> maxima, std::vector<LineupRow> rows);

    /// The pairs of positions found so far that every slot lists together or not at all.
    const std::vector<std::pair<int, int>>& lineupMatches();
    /// The positions that some slot lists, ascending. The first read after the slots changed merges each pair of
    /// `lineupMatches` into its later position ("DE+DT"), players included, and defaults the first rounds to 1.
    const std::vector<int>& usedPositionIDs();
    /// How many slots list the position. Reads `usedPositionIDs`.
    int getPositionDepth(int positionID);
    /// By position ID; empty until `getPositionDepth` has been asked.
    const std::vector<int>& positionDepths() const { return _starters.depths; }

    /// By position ID, the earliest draft round in which the position may be picked.
    const std::vector<std::optional<int>>& firstRoundPerPositionId() const { return _positions.firstRounds; }
    /// NaN when none is set.
    double getFirstRoundForPosition(int positionID) const;
    /// Round 0 is stored as 1.
    void setFirstRoundForPosition(int positionID, int round);

    /// By position ID, the most players that a roster may hold, as text; null for no limit.
    const std::vector<QString>& maxRosterLimits() const { return _positions.rosterLimits; }
    /// The limit's text, or `NO_LIMIT`.
    const QString& getMaxRosterLimit(int positionID) const;
    /// The same limit as a number.
    std::optional<int> rosterLimit(int positionID) const;
    void setMaxRosterLimit(int positionID, const QString& limit);
    void clearMaxRosterLimits() { _positions.rosterLimits.clear(); }

    const std::vector<int>& offPositions() const { return _positions.switchedOff; }
    /// Leaves the slots alone.
    void setOffPositions(std::vector<int> positionIDs) { _positions.switchedOff = std::move(positionIDs); }
    bool isPositionTurnedOn(int positionID) const;
    /// Slots that lost the position do not get it back.
    void turnPositionOn(int positionID);
    /// Takes the position out of every slot and drops the slots that this empties.
    void turnPositionOff(int positionID);

    // ---- Schedule and results

    /// By week; a week may have no list at all.
    const std::vector<std::optional<WeekMatchups>>& matchups() const { return _season.matchups; }
    bool hasMatchupList(int week) const;
    /// Empty for a week without a list.
    const WeekMatchups& getMatchups(int week) const;
    std::optional<Matchup> getMatchup(int week, int index) const;
    /// The team's opponents, in the order of the week's list.
    std::vector<int> getTeamMatchups(int week, int teamID) const;
    void setMatchups(int week, WeekMatchups games);
    void setMatchup(int week, int index, Matchup matchup);
    /// Empties the week's list.
    void removeMatchup(int week);
    void removeAllMatchups() { _season.matchups.clear(); }
    /// Whether week 1 has any.
    bool hasMatchups() const { return !getMatchups(1).empty(); }
    /// The number of games that the loader said it placed in the week.
    int getNumOfMatchups(int week) const;
    void setNumOfMatchups(int week, int count);

    /// By week; a week may have no list at all.
    const std::vector<std::optional<WeekResults>>& weeklyResults() const { return _season.results; }
    bool hasWeeklyResultList(int week) const;
    bool hasWeeklyResult(int week, int teamID) const;
    /// Empty for a week without a list.
    const WeekResults& getWeeklyResultByWeek(int week) const;
    /// Zero points and no games where nothing is stored.
    const WeeklyResults& getWeeklyResult(int week, int teamID) const;
    /// Keeps no more game results than the team has games that week, so the matchups come first.
    void setWeeklyResult(int week, int teamID, WeeklyResults result);
    void setWeeklyResultFantasyPoints(int week, int teamID, double points);
    void setWeeklyResultVictoryPoints(int week, int teamID, double points);
    /// Appends the result of one more game.
    void setWeeklyResultWinLoss(int week, int teamID, double result);
    void setWeeklyResultWinLossByIndex(int week, int teamID, int game, double result);

    // ---- Lineups

    TeamLineup& getTeamLineup(int teamID) { return _lineups[teamID]; }
    const TeamLineup& getTeamLineup(int teamID) const;
    /// Lengthens the lineup with free entries as far as needed.
    LineupInfo& getLineup(int teamID, int entry);
    /// Null when the player is not in the team's lineup.
    LineupInfo* getLineupPlayer(int teamID, const QString& playerID);
    /// Locks the entry when its player has played this week, and tells the projections store of his lock.
    void setLineup(int teamID, int entry, LineupInfo info);
    /// Does the same for every stored entry, once the actual points are known, and notes `getStarterSlots`.
    void transferLineupsToProjections();
    /// The player in each of the team's slots as of that transfer; an empty ID for a free slot.
    const std::vector<QString>& getStarterSlots(int teamID) const;

    // ---- Rules and flags. A rule record that was never set reads as an empty one.

    bool hasWaiverRules() const { return _rules.waivers.has_value(); }
    const WaiverRules& waiverRules() const;
    /// Ends the waivers no later than the league's `lastWeek`, so set the week counts first.
    void setWaiverRules(WaiverRules rules);
    /// For changes in place, without that limit.
    WaiverRules& editWaiverRules();

    bool hasTradeRules() const { return _rules.trades.has_value(); }
    TradeRules tradeRules() const { return _rules.trades.value_or(TradeRules{}); }
    void setTradeRules(TradeRules rules) { _rules.trades = rules; }

    const std::vector<TradeOffer>& tradeOffers() const { return _rules.tradeOffers; }
    const TradeOffer* getTradeOffer(int index) const;
    void setTradeOffer(int index, TradeOffer offer);

    const VictoryPointRules& victoryPointRules() const { return _rules.victoryPoints; }
    VictoryPointRules& victoryPointRules() { return _rules.victoryPoints; }
    void setVictoryPointRules(VictoryPointRules rules);

    bool hasKeeperRules() const { return _rules.keepers.has_value(); }
    /// A copy: changes go through `setKeeperRules`, because the week lists depend on them.
    KeeperRules keeperRules() const { return _rules.keepers.value_or(KeeperRules{}); }
    void setKeeperRules(KeeperRules rules);
    bool isKeeperLeague() const { return _rules.keepers && _rules.keepers->isKeeperLeague; }
    void setIsKeeperLeague(bool isKeeper);
    /// Makes this a keeper league with the usual terms, and no dynasty league.
    void setDefaultKeeperRules();

    bool isDynastyLeague() const { return _rules.isDynastyLeague; }
    void setIsDynastyLeague(bool isDynasty);
    /// The `LeagueType` that the keeper and dynasty flags amount to; both at once count as neither.
    const QString& leagueType() const;
    double dynastyThisYearFactor() const { return _rules.dynastyThisYearFactor; }
    void setDynastyThisYearFactor(double factor) { _rules.dynastyThisYearFactor = factor; }
    double dynastyNextYearFactor() const { return _rules.dynastyNextYearFactor; }
    void setDynastyNextYearFactor(double factor) { _rules.dynastyNextYearFactor = factor; }
    double dynastyThirdYearFactor() const { return _rules.dynastyThirdYearFactor; }
    void setDynastyThirdYearFactor(double factor) { _rules.dynastyThirdYearFactor = factor; }
    /// The mean of three seasons' values, weighted by those factors.
    double dynastyMean(double thisYear, double nextYear, double thirdYear) const;

    bool hasSeparateRookieDraft() const { return _rules.hasSeparateRookieDraft; }
    void setHasSeparateRookieDraft(bool separate) { _rules.hasSeparateRookieDraft = separate; }
    /// A locked starter has to stay in the very slot he is in.
    bool isLineupOrderLocked() const { return _rules.isLineupOrderLocked; }
    void setIsLineupOrderLocked(bool locked);
    bool isZeroBidsAllowed() const { return _rules.isZeroBidsAllowed; }
    void setIsZeroBidsAllowed(bool allowed);
    /// Each conference has its own copy of every player; it matters only with `multiRostersPerPlayer`.
    bool isSeparatePlayerPool() const { return _rules.isSeparatePlayerPool; }
    void setIsSeparatePlayerPool(bool separate);
    /// One real player may be on several rosters of the league.
    bool multiRostersPerPlayer() const { return _rules.multiRostersPerPlayer; }
    void setMultiRostersPerPlayer(bool allowed);
    int numberInstancesPlayerAllowed() const { return _rules.numberInstancesPlayerAllowed; }
    void setNumberInstancesPlayerAllowed(int count);

    // ---- Scoring

    /// By `ScoringRule::Group`.
    const std::vector<ScoringRule>& scoringRules() const { return _scoringRules; }
    int getNumScoringRules() const { return static_cast<int>(_scoringRules.size()); }
    const ScoringRule& getScoringRule(int group) const;
    /// Null when the position has no points in the group.
    const std::vector<double>* getScoringRulePoints(int group, int positionID) const;
    void setScoringRulePoints(int group, int positionID, std::vector<double> values);

    // ---- Teams, rosters and the draft. Teams are addressed by index; storing or removing one moves the others.

    /// The pseudo-team, if there is one, comes last.
    const std::vector<Team>& teams() const { return _teams; }
    /// Without the pseudo-team.
    int numOfTeams() const {
        return static_cast<int>(_teams.size()) - (!_teams.empty() && _teams.back().isPseudoTeam() ? 1 : 0);
    }
    /// Null when there is none.
    Team* getTeam(int teamID);
    const Team* getTeam(int teamID) const;
    /// An exact match, or else one that ignores either blanks or case; null when there is none.
    Team* getTeamByName(const QString& name);
    void setTeam(int teamID, Team team);
    /// Appends the team under an ID that no team has, with the standard budgets.
    void addTeam(Team team);
    void removeTeam(int index);

    const std::vector<PlayerOnTeam>& getTeamRoster(int teamID) const;
    /// Null when there is none.
    PlayerOnTeam* getPlayerOnTeam(int teamID, int index);
    /// Appends the entry, unless the player is on that roster already.
    void setPlayerOnTeam(int teamID, PlayerOnTeam entry);
    void removePlayerFromTeam(int teamID, const QString& playerID);
    /// The pick that keeping a roster entry costs; 0 unless it is a keeper in a keeper league.
    int getKeeperPick(int teamID, int index) const;

    /// All real teams, or only the user's conference where each conference drafts from its own pool. Worked out anew
    /// only after a team was stored or removed, or `setMyTeamID`.
    const std::vector<int>& teamsInDraft() const;
    int numOfTeamsInDraft() const { return static_cast<int>(teamsInDraft().size()); }
    /// `teamsInDraft` in the order of their first picks; teams without a pick come last.
    std::vector<int> getFirstRoundDraftOrder() const;
    /// Deals `draftRounds` rounds of picks by `draftType` to the teams, given in first-round order.
    void setInitDraftOrder(std::vector<int> order);

    // ---- The player dictionary

    const PlayerDictionary& Players() const { return _players; }
    PlayerDictionary& Players() { return _players; }
    /// Null when there is none.
    Player* getPlayer(const QString& playerID) { return _players.find(playerID); }
    const Player* getPlayer(const QString& playerID) const { return _players.find(playerID); }
    void setPlayer(const QString& playerID, const Player& player) { _players.store(playerID, player); }
    void removePlayer(const QString& playerID) { _players.remove(playerID); }
    void clearPlayers() { _players.clear(); }
    /// The ID of a player who matches all three texts, whatever their case.
    std::optional<QString> searchPlayer(const QString& name, const QString& positionName, const QString& nflTeam) const;
    /// Moves a player out of the way of another with the same ID, by prefixing his.
    void uniquifyPlayerId(const QString& playerID);
    /// Pseudo players and placeholders.
    std::vector<Player> getPseudoPlayers() const;
    void removePseudoPlayers();
    /// Removes the pseudo players but keeps the placeholders.
    void clearAddedPlayers();

private:
    friend class SetupImporter;

    // The state, in groups whose initial values are those that `clear` restores. `Snapshot` holds each member up to
    // `_slotChoices`, which belongs to the menu.

    struct LeagueSettings {
        QString leagueProvider;
        QString leagueName;
        int myTeamID = 0;
        int nflWeek = 0;
        int numRegSeasonWeeks = 0;
        QString regSeasonWinCriteria;
        int numPlayoffTeams = 0;
        int numOfPlayoffGames = 0;
        int numPlayoffWeeks = 0;
        int lastWeek = 0;
        double leagueGmtOffset = 0;
        double userGmtOffset = 0;
        QString rosterState;
        int rosterSize = 0;
        int draftRounds = 0;
        QString draftType;
        std::vector<QString> divisionNames;
        bool reRunAPI = false;
    };

    struct Positions {
        std::vector<Position> list;
        std::vector<std::optional<int>> baseIDs;
        std::vector<std::optional<int>> firstRounds;
        std::vector<QString> rosterLimits;
        std::vector<int> switchedOff;
    };

    struct Starters {
        std::vector<LineupSlot> requirements;
        /// Every different flex slot that was ever set, even if it has since been replaced.
        std::vector<LineupSlot> flexCompositions;
        std::vector<std::vector<LineupSlot>> levels;
        std::vector<StarterMaximum> maxima;
        std::vector<LineupRow> rows;
        /// The stored set-up had no rows or damaged ones, which only a load from the site can give again.
        bool areRowsStale = false;
        // Worked out on demand; empty until then.
        std::vector<std::pair<int, int>> matches;
        std::vector<int> usedPositionIDs;
        std::vector<int> depths;
    };

    struct Season {
        std::vector<std::optional<WeekMatchups>> matchups;
        std::vector<int> numOfMatchups;
        std::vector<std::optional<WeekResults>> results;
    };

    struct Rules {
        std::optional<WaiverRules> waivers;
        std::optional<TradeRules> trades;
        std::vector<TradeOffer> tradeOffers;
        VictoryPointRules victoryPoints;
        std::optional<KeeperRules> keepers;
        bool isDynastyLeague = false;
        double dynastyThisYearFactor = DynastyRules::DYNASTY_THIS_YEAR_FACTOR;
        double dynastyNextYearFactor = DynastyRules::DYNASTY_NEXT_YEAR_FACTOR;
        double dynastyThirdYearFactor = DynastyRules::DYNASTY_THIRD_YEAR_FACTOR;
        bool hasSeparateRookieDraft = false;
        bool isLineupOrderLocked = false;
        bool isZeroBidsAllowed = true;
        bool isSeparatePlayerPool = true;
        bool multiRostersPerPlayer = false;
        int numberInstancesPlayerAllowed = 1;
    };

    void loadPreset(const LeaguePreset& preset);
    void resetScoringRules();
    void updateLastWeek();
    void endWaiversWithSeason();
    void forgetSlotAnalysis();
    void mergePositions(int from, int into);
    WeeklyResults* reachWeeklyResult(int week, int teamID);
    void publishLock(LineupInfo& info) const;

    LeagueSettings _settings;
    Positions _positions;
    Starters _starters;
    Season _season;
    Rules _rules;
    std::vector<ScoringRule> _scoringRules;
    std::vector<Team> _teams;
    mutable std::vector<int> _teamsInDraft;
    std::map<int, TeamLineup> _lineups;
    /// What `getLineup` hands out for an index that no lineup can have.
    LineupInfo _discardedEntry;
    std::vector<std::vector<QString>> _starterSlots;
    PlayerDictionary _players;
    QString _changed;

    // These survive `clear`.
    int _weeksPerPlayoffMatchup = 0;
    std::vector<int> _allWeeks;
    std::vector<int> _allFutureWeeks;
    SlotChoices _slotChoices;
};

class LeagueConfiguration::Snapshot {
private:
    friend class LeagueConfiguration;

    LeagueSettings settings;
    Positions positions;
    Starters starters;
    Season season;
    Rules rules;
    std::vector<ScoringRule> scoringRules;
    std::vector<Team> teams;
    std::vector<int> teamsInDraft;
    std::map<int, TeamLineup> lineups;
    std::vector<std::vector<QString>> starterSlots;
    std::map<QString, Player> players;
    QString changed;
    int weeksPerPlayoffMatchup = 0;
    std::vector<int> allWeeks;
    std::vector<int> allFutureWeeks;
};

} // namespace tessellor
