#pragma once

#include "league/setup/enumerations.h"
#include "league/setup/player.h"
#include "league/setup/position.h"
#include "league/setup/rules.h"
#include "league/setup/schedule.h"
#include "league/setup/scoring_rule.h"
#include "league/setup/team.h"

#include <QDate>

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace tessellor {

/// Offsets from UTC in milliseconds.
inline constexpr double EASTERN_STANDARD_OFFSET = -18'000'000;
inline constexpr double EASTERN_DAYLIGHT_OFFSET = -14'400'000;

/// The points that some positions earn in one scoring group.
struct PresetScoring {
    ScoringRule::Group group = ScoringRule::PASSING;
    std::vector<int> positionIDs{};
    std::vector<double> points{};
};

/// What even a one-day contest has: a lineup and its scoring.
struct ContestPreset {
    QString leagueProvider{};
    double leagueGmtOffset = EASTERN_STANDARD_OFFSET;
    double userGmtOffset = EASTERN_STANDARD_OFFSET;
    int rosterSize = 0;
    int numRegSeasonWeeks = 0;
    std::vector<Position> positions{};
    std::vector<LineupSlot> lineupRequirements{};
    /// Where two entries name the same group and position, the later one holds.
    std::vector<PresetScoring> scoring{};
};

/// A built-in league that lasts a season.
struct LeaguePreset : ContestPreset {
    QString leagueName;
    int myTeamID = 0;
    /// Without one, the league stays in the week that the calendar gave it.
    std::optional<int> nflWeek;
    QString regSeasonWinCriteria;
    int numPlayoffTeams = 0;
    int weeksPerPlayoffMatchup = 1;
    QString rosterState;
    int draftRounds = 0;
    QString draftType;
    std::vector<QString> divisionNames;
    /// By week, from 0.
    std::vector<std::vector<Matchup>> matchups;
    WaiverRules waiverRules;
    TradeRules tradeRules;
    std::vector<TradeOffer> tradeOffers;
    VictoryPointRules victoryPointRules;
    KeeperRules keeperRules;
    /// Fantasy points by week, from 0, and team.
    std::vector<std::vector<double>> weeklyResults;
    std::vector<Team> teams;
    std::vector<Player> players;
};

/// Shorthands for writing presets.
namespace PresetTables {

/// `first` to `last`, both included.
std::vector<int> idsBetween(int first, int last);

/// Runs of positions, each run of one `PositionType`.
std::vector<Position> positionsOf(std::initializer_list<std::pair<QString, QStringList>> namesByType);

using NamedPoints = std::vector<std::pair<const char*, double>>;

/// The points for the items of a group that are named, and 0 for the rest.
PresetScoring scoringOf(ScoringRule::Group group, std::vector<int> positionIDs, const NamedPoints& points = {});

/// Adds what all three ways of moving the ball share: a touchdown's points whatever its length, and 2 for a conversion.
NamedPoints withTouchdowns(double touchdown, NamedPoints points);

/// Twelve teams in divisions of equal size, with a serpentine draft's picks and 100 waiver bucks.
std::vector<Team> twelveTeams(const QString& namePrefix, int divisions, int draftRounds, int auctionBucks);

/// A date for each week from `firstWeek` to 16, seven days apart, at a full hour UTC.
std::map<int, double> weeklyDates(int firstWeek, QDate firstDay, int hour);

} // namespace PresetTables

} // namespace tessellor
