/*
 * Checks the stored season results and reports the first fault found. `check` judges only the
 * title row of the playoff table, while `diagnostic` runs an `Inspection` through team weeks, win
 * probabilities, season results and playoff rows, and sends the finding out as one numbered error.
 * A stage returns an empty `Verdict` when it finds nothing, and the search stops at the first one
 * that is filled. Both paths use `playoffRow`, so the title row is judged by the same rule in
 * each.
 */
#include "league/calendar/nfl_week.h"
#include "league/results/league_details.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/numbers.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace tessellor {

namespace {

/// The numbers of the "LD" messages. Each fault of a distribution has two: it is missing, or (one more) its sum is off.
enum Fault {
    NoPlayoffs = 1,
    NoPlayoffRow = 2,
    PlayoffRowSize = 3,
    NoPlayoffEntry = 4,
    TitleEntrySize = 5,
    PlayoffRowSum = 6,
    // The season results do not go through `inspect`, so this pair does not follow the one-more
    // rule: a missing result is 7, a wrong sum 9.
    NoResultDistribution = 7,
    ResultDistributionSum = 9,
    WinProbabilityAboveOne = 10,
    WinProbabilitySum = 11,
    // `inspect` adds 1 to this number and the next two for a wrong sum, so 13, 15 and 17 must stay
    // free.
    TeamDistribution = 12,
    AdjustedSlotDistribution = 14,
    SlotDistribution = 16,
    Unlocated = 18,
};

struct Finding {
    int number;
    QStringList params;
};
using Verdict = std::optional<Finding>;

// Adding up many bins leaves rounding errors, so a small margin is allowed: 0.999995 passes,
// 0.9999 does not. A NaN fails both comparisons and counts as unsound.
bool isOne(double sum) {
    return sum >= 0.99999 && sum <= 1.00001;
}

double sumOf(const Distribution& distribution) {
    return std::accumulate(distribution.begin(), distribution.end(), 0.0);
}

template <class Number>
QString text(Number number) {
    return numberToText(static_cast<double>(number));
}

/// Walks the results in the order in which they are calculated, so that the first finding is nearest to the cause.
class Inspection {
public:
    explicit Inspection(const LeagueDetails& details) : _details(details) {}

    Finding firstFinding() const {
        for (const auto stage :
             {&Inspection::teamWeeks, &Inspection::winProbabilities, &Inspection::results, &Inspection::playoffs}) {
            if (Verdict finding = (this->*stage)())
                return *finding;
        }
        // Reached when all four stages pass; there is nothing to name, so the error goes out
        // without parameters.
        return {Unlocated, {}};
    }

    Verdict playoffRow(int row) const {
        const auto* teams = SparseList::find(_details.PlayoffProjections(), row);
        if (!teams || teams->empty())
            return Finding{NoPlayoffRow, {text(row)}};
        // Must come before the loop, which indexes the row by team number up to the league's
        // count.
        if (std::ssize(*teams) != _league.numOfTeams())
            return Finding{PlayoffRowSize, {text(row), text(teams->size()), text(_league.numOfTeams())}};

        double sum = 0;
        for (int team = 0; team < _league.numOfTeams(); ++team) {
            const std::vector<double>& places = (*teams)[team];
            if (places.empty())
                return Finding{NoPlayoffEntry, {text(row), nameOf(team)}};
            if (row == LeagueDetails::championshipRow().index && places.size() != 1)
                return Finding{TitleEntrySize, {text(row), nameOf(team), text(places.size())}};
            // Only each team's first place is added, and over the league these must come to 1:
            // 0.5, 0.3 and 0.2 pass, while 0.5, 0.3 and 0.1 are reported with their sum of 0.9.
            sum += places.front();
        }
        return isOne(sum) ? Verdict() : Finding{PlayoffRowSum, {text(row), text(sum)}};
    }

private:
    QString nameOf(int team) const {
        const Team* found = _league.getTeam(team);
        return found ? found->name : QString();
    }

    // Both faults begin with the parameters in `where`. A sum of 0.98 for an adjusted slot gives
    // number 15 with slot, team, week and 0.98.
    static Verdict inspect(const Distribution* distribution, Fault fault, const QStringList& where) {
        if (!distribution)
            return Finding{fault, where + QStringList{"0", text(BINS)}};
        const double sum = sumOf(*distribution);
        return isOne(sum) ? Verdict() : Finding{fault + 1, where + QStringList{text(sum)}};
    }

    Verdict teamWeek(int team, Week week) const {
        const QStringList where{nameOf(team), text(week.index)};
        for (int slot = 0; slot < _league.numOfLineupSlots(); ++slot) {
            const QStringList inSlot = QStringList{text(slot)} + where;
            Verdict finding;
            // The current week has no distribution from before the accuracy noise, so asking for
            // it would report a fault where there is none.
            if (week.index != _league.nflWeek())
                finding = inspect(_details.getFinalStarterDists(team, week, slot), SlotDistribution, inSlot);
            if (!finding)
                finding = inspect(_details.getAccuracyStarterDists(team, week, slot), AdjustedSlotDistribution, inSlot);
            if (finding)
                return finding;
        }
        // The slots enter into the total, so it is judged only once they have all passed.
        return inspect(_details.getTeamTotalDists(team, week), TeamDistribution, where);
    }

    Verdict teamWeeks() const {
        // Once the advice week lies past the regular season, the loop does not run and the stage
        // passes.
        for (int week = adviceWeek(); week <= _league.numRegSeasonWeeks(); ++week) {
            for (int team = 0; team < _league.numOfTeams(); ++team) {
                if (Verdict finding = teamWeek(team, Week{week}))
                    return finding;
            }
        }
        return {};
    }

    Verdict matchup(int week, int position) const {
        const std::optional<Matchup> teams = _league.getMatchup(week, position);
        if (!teams)
            return {};
        const int game = LeagueDetails::gameOfMatchup(position);
        const double home = _details.getWinProb(teams->homeTeam, Week{week}, game);
        const double away = _details.getWinProb(teams->awayTeam, Week{week}, game);
        if (home > 1)
            return Finding{WinProbabilityAboveOne, {nameOf(teams->homeTeam), text(week), text(position), text(home)}};
        // A probability that was never stored is NaN. It is not above 1, but its sum is not 1
        // either, so it is reported below.
        if (home + away == 1)
            return {};
        return Finding{
            WinProbabilitySum,
            {nameOf(teams->homeTeam), nameOf(teams->awayTeam), text(week), text(position), text(home), text(away)}};
    }

    Verdict winProbabilities() const {
        const QString& criteria = _league.regSeasonWinCriteria();
        if (criteria != RegSeasonWinCriteria::WINS && criteria != RegSeasonWinCriteria::VICTORY_POINTS)
            return {};
        for (int week = adviceWeek(); week <= _league.numRegSeasonWeeks(); ++week) {
            for (int position = 0; position < std::ssize(_league.getMatchups(week)); ++position) {
                if (Verdict finding = matchup(week, position))
                    return finding;
            }
        }
        return {};
    }

    Verdict results() const {
        for (int team = 0; team < _league.numOfTeams(); ++team) {
            const Distribution* result = _details.getWinDistribution(team);
            if (!result)
                return Finding{NoResultDistribution, {nameOf(team)}};
            if (!isOne(sumOf(*result)))
                return Finding{ResultDistributionSum, {nameOf(team), text(sumOf(*result))}};
        }
        return {};
    }

    Verdict playoffs() const {
        // Without this, an empty table would be reported as a missing seeding row.
        if (_details.PlayoffProjections().empty())
            return Finding{NoPlayoffs, {}};
        for (int row = LeagueDetails::seedingRow().index; row <= LeagueDetails::championshipRow().index; ++row) {
            if (Verdict finding = playoffRow(row))
                return finding;
        }
        return {};
    }

    const LeagueDetails& _details;
    const LeagueConfiguration& _league = LeagueConfiguration::instance();
};

} // namespace

bool LeagueDetails::check() const {
    return !Inspection(*this).playoffRow(championshipRow().index);
}

bool LeagueDetails::diagnostic() const {
    const Finding finding = Inspection(*this).firstFinding();
    Global::utility().reportError(moduleID, finding.number, finding.params);
    return false;
}

} // namespace tessellor
