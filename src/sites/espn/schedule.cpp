#include "sites/espn/schedule.h"

#include "league/calendar/week.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/espn/teams.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"

#include <algorithm>
#include <cmath>

namespace tessellor::espn {
namespace {

struct Score {
    double away = 0;
    double home = 0;
};

/// A period is a week ("5"), a playoff round with its weeks ("Round 1 (Wk 14-Wk 15)") or one without ("2 Round").
std::vector<int> weeksOf(const QString& period, int regularWeeks) {
    std::vector<int> weeks;
    if (!period.contains(' ')) {
        weeks.push_back(toInt(period));
    } else if (period.contains('(')) {
        for (const QString& week : inParentheses(period.toLower()).split('-'))
            weeks.push_back(toInt(replaceFirst(week, "wk")));
    } else if (const int round = toCount(piece(period, " ", 0)); round > 0) {
        weeks.push_back(regularWeeks + round);
    }
    std::erase_if(weeks, [](int week) { return week < 1 || week > NFL_WEEKS; });
    return weeks;
}

/// Reads "85.5-102". A game that is not over has a word there, "Preview" or "Box".
std::optional<Score> scoreOf(const QString& result) {
    // A dash in first place is the sign of the away team's points.
    const qsizetype dash = result.indexOf('-', 1);
    if (dash < 0)
        return std::nullopt;
    const Score score{toNumber(result.first(dash)), toNumber(result.sliced(dash + 1))};
    return std::isfinite(score.away) && std::isfinite(score.home) ? std::optional(score) : std::nullopt;
}

std::optional<int> contestant(const OrderedJson& key, const TeamRoll& roll) {
    const QString text = toText(key);
    return text.isEmpty() || text == "BYE" ? std::nullopt : roll.teamWithKey(key);
}

/// Records the results on the way. A past game without one counts as a scoreless tie.
WeekMatchups readWeek(int week, const OrderedJson& matchups, const TeamRoll& roll, LeagueConfiguration& league) {
    WeekMatchups games;
    for (const OrderedJson& entry : elements(matchups)) {
        const std::optional<int> home = contestant(member(entry, "homeTeam"), roll);
        const std::optional<int> away = contestant(member(entry, "awayTeam"), roll);
        if (!home || !away)
            continue;
        const Matchup game{.homeTeam = *home, .awayTeam = *away};
        games.emplace_back(game);
        if (const auto result = scoreOf(toText(member(entry, "result"))); result || week < league.nflWeek()) {
            const Score score = result.value_or(Score{});
            LeagueAssembly::storeGame(league, week, game, score.home, score.away);
        }
    }
    return games;
}

void fileGames(int week, const WeekMatchups& games, const LeagueConfiguration& league) {
    if (week > std::max(league.numRegSeasonWeeks(), league.nflWeek()))
        return;
    const int length = week > league.numRegSeasonWeeks() ? league.weeksPerPlayoffMatchup() : 1;
    for (int each = week; each < week + length && each <= NFL_WEEKS; ++each)
        CommonModules::reorderMatchups(each, games);
}

} // namespace

void readSchedule(const OrderedJson& schedule, const TeamRoll& roll, LeagueConfiguration& league) {
    for (const OrderedJson& period : elements(schedule)) {
        for (const int week : weeksOf(toText(member(period, "period")), league.numRegSeasonWeeks()))
            fileGames(week, readWeek(week, member(period, "matchups"), roll, league), league);
    }
    CommonModules::ForceFantasyPointWinCriteria();
}

} // namespace tessellor::espn
