/*
 * Builds the charts of the screens from the stored season results and hands them to the utility.
 * `populateProbe` makes a `Charts` for one team and week, and the area and index choose which of
 * its methods fills a `ProbeDataSet`; `show` then sends that out with its probe ID and chart type.
 * Most charts share two steps: `probabilityChart` sets the heading and axes, and `showAllTeams`
 * adds a name and a curve for each team. Results are only read here, and one that was never stored
 * shows up as an empty series.
 */
#include "league/calendar/nfl_week.h"
#include "league/results/league_details.h"
#include "league/results/probe_data_set.h"
#include "league/results/projections.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/numbers.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>

namespace tessellor {

namespace {

using Series = ProbeDataSet::Series;
using TeamValue = std::function<double(int team)>;
using TeamDistribution = std::function<const Distribution*(int team)>;

constexpr auto PIE = "Pie";
constexpr auto BAR = "Bar";
constexpr auto LINE = "Line";
constexpr auto FANTASY_POINTS_AXIS = "Fantasy Points";
constexpr auto VICTORY_POINTS_AXIS = "Victory Points";

// Null stands for a distribution that was not stored and gives an empty series, so callers can
// pass on what the getters return without a test of their own.
Series seriesOf(const Distribution* bins) {
    return bins ? Series(bins->begin(), bins->end()) : Series();
}

Series seriesOf(const std::optional<BinValues>& bins) {
    return seriesOf(bins ? &*bins : nullptr);
}

// Takes a probability from 0 to 1 and keeps one decimal: 0.1234 becomes "12.3". The percent sign
// is left to the caller.
QString percent(double probability) {
    return numberToFixed(probability * 100, 1);
}

ProbeDataSet probabilityChart(const QString& heading, const QString& xAxis, Series x) {
    ProbeDataSet chart;
    chart.heading = heading;
    chart.yAxisLabel = "Probability";
    chart.xAxisLabel = xAxis;
    chart.setXData(std::move(x));
    return chart;
}

/// Where the rounded percentages of a seed add up to more than 100, takes the excess from the likeliest team.
void trimSeedsTo100Percent(std::vector<Series>& teams, int seeds) {
    // Every series must hold at least `seeds` entries. An empty list of teams ends the loop at
    // once, as there would be no largest element to reduce.
    for (int seed = 0; seed < seeds && !teams.empty(); ++seed) {
        // Counts in tenths of a percent, the precision with one decimal, so that the sum is that
        // of the rounded figures and not of the exact ones.
        const auto perMille = [&](const Series& team) { return roundHalfUp(team[seed] * 1000); };
        // Starting at -1000 leaves just what goes beyond 100 percent. For 0.4006, 0.3006 and
        // 0.2988 the rounded values are 401, 301 and 299, so the excess is 1.
        const double excess = std::transform_reduce(teams.begin(), teams.end(), -1000.0, std::plus{}, perMille);
        // The likeliest team gives up the excess because the change is smallest in proportion
        // there: 0.4006 becomes 0.3996, which rounds to 400 and brings the sum to 1000. The search
        // runs backwards, so of equal teams the last one is reduced. A sum below 1000 is left as
        // it is.
        if (excess > 0)
            (*std::ranges::max_element(teams.rbegin(), teams.rend(), {}, perMille))[seed] -= excess / 1000;
    }
}

/// The player's distribution given that he plays at all.
Series givenThatHePlays(const Distribution& distribution, double probZero) {
    // A player who surely does not play has no such distribution, and the division below would be
    // by zero.
    if (probZero >= 1)
        return seriesOf(&ZERO_DIST);
    Series bins = seriesOf(&distribution);
    // The chance of not playing sits in the first bin along with the games in which he plays and
    // scores nothing. Only the former is removed, and the rest is scaled up to sum to 1 again:
    // with `probZero` 0.2, the bins 0.3, 0.4 and 0.3 become 0.125, 0.5 and 0.375.
    bins.front() -= probZero;
    for (double& probability : bins)
        probability /= 1 - probZero;
    return bins;
}

/// The charts about one team and week.
class Charts {
public:
    // Keeps a reference to the details, which must outlive this object and stay unchanged while a
    // chart is built.
    Charts(const LeagueDetails& details, int team, Week week) : _details(details), _team(team), _week(week) {}

    bool isSeasonTotal() const { return _week.index == SEASON_TOTAL_WEEK; }

    // The row picks the season: the championship row for this one, or the row of a later year.
    // Place 0 of such a row is the title.
    ProbeDataSet championship(Week row) const {
        ProbeDataSet chart;
        chart.heading = "Probability to Win League Championship";
        Series isShownTeam;
        Series odds;
        for (int team = 0; team < _league.numOfTeams(); ++team) {
            // A pie has no horizontal axis, so the x data serves as a marker instead: 1 for the
            // team being shown, 0 for the others.
            isShownTeam.push_back(team == _team ? 1 : 0);
            odds.push_back(_details.getPlayoffProjection(row, team, 0));
            chart.yLabels.append(nameOf(team));
        }
        chart.setXData(isShownTeam);
        chart.setYData({odds});
        chart.info = {nameOf(_team) + " has a " + percent(_details.getPlayoffProjection(row, _team, 0)) +
                      "% probability of winning the league championship."};
        return chart;
    }

    ProbeDataSet seeding(bool trimmed) const {
        Series seeds(_league.numPlayoffTeams());
        // Seeds are labelled from 1, while the series are indexed from 0.
        std::iota(seeds.begin(), seeds.end(), 1.0);
        ProbeDataSet chart = probabilityChart("Playoff Seeding Probabilities", "Playoff Seed", seeds);
        std::vector<Series> teams;
        for (int team = 0; team < _league.numOfTeams(); ++team) {
            teams.push_back(seedsOf(team));
            chart.yLabels.append(nameOf(team));
        }
        if (trimmed)
            trimSeedsTo100Percent(teams, _league.numPlayoffTeams());
        chart.setYData(teams);
        // Read afresh, so the sentence gives the untrimmed probability even where the bars above
        // were trimmed. A team gets at most one seed, so its chances for the separate seeds add up
        // to that of reaching the playoffs.
        const Series own = seedsOf(_team);
        chart.info = {nameOf(_team) + " has a " + percent(std::accumulate(own.begin(), own.end(), 0.0)) +
                      "% probability of going to the playoffs."};
        return chart;
    }

    ProbeDataSet pointsThisWeek() const {
        // Uses the advice week and not the week the chart was asked for, which therefore has no
        // effect here.
        const Week thisWeek{adviceWeek()};
        ProbeDataSet chart = teamPointsFrame();
        showAllTeams(chart, [&](int team) { return _details.getTeamTotalDists(team, thisWeek); });
        chart.info = {expectedPoints(thisWeek) + " this week."};
        return chart;
    }

    ProbeDataSet pointsOfTeam() const {
        ProbeDataSet chart = teamPointsFrame();
        chart.setYData({seriesOf(_details.getTeamTotalDists(_team, _week))});
        chart.yLabels = {nameOf(_team)};
        chart.info = {expectedPoints(_week) + " in week " + QString::number(_week.index) + "."};
        return chart;
    }

    ProbeDataSet starter(int slot, const QString& playerID) const {
        // A slot may accept several positions but the chart has one horizontal scale, so the first
        // entry of the slot's requirement decides it.
        const BinValues& points =
            _projections.getBinValues(_league.getLineupRequirement(slot).front(), _week.index > NFL_WEEKS);
        ProbeDataSet chart = probabilityChart("Fantasy Point Distributions for Starter " + QString::number(slot + 1),
                                              FANTASY_POINTS_AXIS, seriesOf(&points));
        std::vector<Series> steps;
        // The steps before the accuracy adjustment are shown for later weeks only; for the current
        // week the chart has a single curve.
        if (_week.index > _league.nflWeek()) {
            const Projection* player = _projections.find(playerID);
            // A player who is not found is treated as one who scores zero and never plays, which
            // also sends `givenThatHePlays` down its early return.
            const Distribution& own = player ? player->getProbDist(_week.index) : ZERO_DIST;
            // The curves follow the calculation: the player if he plays, then with the risk that
            // he does not, then the slot with its replacements. The labels below must stay in the
            // same order.
            steps = {givenThatHePlays(own, player ? player->getProbZero(_week.index) : 1), seriesOf(&own),
                     seriesOf(_details.getFinalStarterDists(_team, _week, slot))};
            chart.yLabels = {"Basic", "Injury Adjusted", "Backup/Waiver Adjusted"};
        }
        steps.push_back(seriesOf(_details.getAccuracyStarterDists(_team, _week, slot)));
        chart.yLabels.append("Accuracy Adjusted");
        // With no player chosen, every curve becomes the zero distribution, whatever is stored for
        // the slot. The labels stay, so the number of curves must not change.
        if (playerID.isEmpty())
            std::ranges::fill(steps, seriesOf(&ZERO_DIST));
        chart.setYData(steps);
        chart.info = {
            "These probability distributions show how we calculate a probability distribution for a starting slot.",
            "Click on the \"Help\" button if you wish to gain a greater understanding."};
        return chart;
    }

    ProbeDataSet wins() const {
        ProbeDataSet chart = probabilityChart("Team Win Distributions", "Wins", seriesOf(_details.getWinBinValues()));
        showAllTeams(chart, seasonResults());
        chart.dropNegativeX();
        chart.info = {leaderLine([&](int team) { return _details.getTotalWins(team); },
                                 " is projected to have the best regular season win record, a total of ", " wins.")};
        return chart;
    }

    ProbeDataSet weeklyPoints() const {
        ProbeDataSet chart = teamPointsFrame();
        // A played week has actual points and no distributions, so the teams are named without
        // curves and the leader comes from the league's results.
        if (isPlayed()) {
            showAllTeams(chart, {});
            chart.info = {leaderLine([&](int team) { return _league.getWeeklyResult(_week.index, team).fantasyPoints; },
                                     " obtained the most fantasy points, a total of "),
                          "Note: Team fantasy point distributions are not available for previous weeks."};
        } else {
            showAllTeams(chart, [&](int team) { return _details.getTeamTotalDists(team, _week); });
            chart.info = {leaderLine([&](int team) { return _details.getTeamFantasyPoints(team, _week); },
                                     MOST_POINTS_PROJECTED)};
        }
        return chart;
    }

    ProbeDataSet seasonPoints() const {
        ProbeDataSet chart = probabilityChart("Season Total Fantasy Point Distributions", FANTASY_POINTS_AXIS,
                                              seriesOf(&_projections.SeasonBinValues()));
        const QString& criteria = _league.regSeasonWinCriteria();
        // The season distribution holds whatever decides the standings. Unless that is points, it
        // would not fit this axis, so an empty function is passed and the chart shows names only.
        const bool wonByPoints = criteria == RegSeasonWinCriteria::FANTASY_POINTS;
        showAllTeams(chart, wonByPoints ? seasonResults() : TeamDistribution());
        chart.info = {
            leaderLine([&](int team) { return _details.getTotalFantasyPoints(team); }, MOST_POINTS_PROJECTED)};
        if (!wonByPoints) {
            chart.info.append("Note: Season total fantasy point distributions are not available because your league "
                              "regular season win criterion is " +
                              criteria + ".");
        }
        return chart;
    }

    ProbeDataSet weeklyVictoryPoints() const {
        // This row exists only if the table of bin values is long enough: with 6 positions the row
        // is 8, so at least 9 rows are needed. Otherwise the axis is left empty instead of reading
        // past the end.
        const int oneGameRow = _league.numOfPositions() + 2;
        const bool hasGrid = oneGameRow < _projections.getBinValuesLength();
        ProbeDataSet chart = probabilityChart("Team Victory Point Distributions", VICTORY_POINTS_AXIS,
                                              seriesOf(hasGrid ? &_projections.getBinValues(oneGameRow) : nullptr));
        // Serves both branches, since played and coming weeks keep their victory points in the
        // same field.
        const TeamValue points = [&](int team) { return _details.getTeamVictoryPoints(team, _week); };
        if (isPlayed()) {
            showAllTeams(chart, {});
            chart.info = {leaderLine(points, " obtained the most victory points, a total of "),
                          "Note: Team victory point distributions are not available for previous weeks."};
        } else {
            showAllTeams(chart, [&](int team) { return _details.getVictoryPointDists(team, _week); });
            chart.info = {leaderLine(points, MOST_VICTORY_POINTS_PROJECTED)};
        }
        return chart;
    }

    ProbeDataSet seasonVictoryPoints() const {
        ProbeDataSet chart = probabilityChart("Season Total Victory Point Distributions", VICTORY_POINTS_AXIS,
                                              seriesOf(_details.getVictoryPointBinValues()));
        showAllTeams(chart, seasonResults());
        chart.info = {
            leaderLine([&](int team) { return _details.getTotalVictoryPoints(team); }, MOST_VICTORY_POINTS_PROJECTED)};
        return chart;
    }

private:
    static constexpr auto MOST_POINTS_PROJECTED = " is projected to obtain the most fantasy points, a total of ";
    static constexpr auto MOST_VICTORY_POINTS_PROJECTED =
        " is projected to obtain the most victory points, a total of ";

    // The current week does not count as played.
    bool isPlayed() const { return _week.index < _league.nflWeek(); }

    QString nameOf(int team) const {
        const Team* found = _league.getTeam(team);
        return found ? found->name : QString();
    }

    Series seedsOf(int team) const {
        Series seeds(_league.numPlayoffTeams());
        for (int seed = 0; seed < std::ssize(seeds); ++seed)
            seeds[seed] = _details.getPlayoffProjection(LeagueDetails::seedingRow(), team, seed);
        return seeds;
    }

    // The function returned refers to this object and must not be kept longer than it.
    TeamDistribution seasonResults() const {
        return [this](int team) { return _details.getWinDistribution(team); };
    }

    ProbeDataSet teamPointsFrame() const {
        return probabilityChart("Team Fantasy Point Distributions", FANTASY_POINTS_AXIS,
                                seriesOf(&_projections.TeamBinValues()));
    }

    /// Names every team, the pseudo-team too, and gives each its series unless there is no `distributionOf`.
    void showAllTeams(ProbeDataSet& chart, const TeamDistribution& distributionOf) const {
        std::vector<Series> series;
        // Runs over the full team list, unlike the title and seeding charts, which stop at
        // `numOfTeams` and so leave out the pseudo-team.
        for (int team = 0; team < std::ssize(_league.teams()); ++team) {
            chart.yLabels.append(nameOf(team));
            // An empty function tests as false; calling it would throw.
            if (distributionOf)
                series.push_back(seriesOf(distributionOf(team)));
        }
        chart.setYData(series);
    }

    QString expectedPoints(Week week) const {
        return nameOf(_team) + " is projected to earn " + numberToFixed(_details.getTeamFantasyPoints(_team, week), 1);
    }

    /// Says which team has the highest value; of equals, the first.
    QString leaderLine(const TeamValue& valueOf, const QString& claim, const QString& ending = ".") const {
        int leader = 0;
        for (int team = 1; team < std::ssize(_league.teams()); ++team) {
            // The strict comparison keeps the earlier team on a tie: with 101.5, 104.2 and 104.2
            // the second team is named.
            if (valueOf(team) > valueOf(leader))
                leader = team;
        }
        return nameOf(leader) + claim + numberToFixed(valueOf(leader), 1) + ending;
    }

    const LeagueDetails& _details;
    const LeagueConfiguration& _league = LeagueConfiguration::instance();
    const Projections& _projections = Projections::instance();
    int _team;
    Week _week;
};

void show(const QString& probeID, const QString& chartType, const ProbeDataSet& chart) {
    Global::utility().reportProbDist(probeID, chartType, chart);
}

void showHomeChart(const Charts& charts, int index) {
    switch (index) {
    case 0: return show("H-001", PIE, charts.championship(LeagueDetails::championshipRow()));
    case 1: return show("H-002", BAR, charts.seeding(true));
    case 2: return show("H-003", LINE, charts.pointsThisWeek());
    // Same chart as case 0, but read from the rows of the later seasons. An index outside the
    // cases shows nothing.
    case 3: return show("H-004", PIE, charts.championship(Week{NEXT_YEAR_WEEK}));
    case 4: return show("H-005", PIE, charts.championship(Week{YEAR_PLUS_TWO_WEEK}));
    default: return;
    }
}

void showRegularSeasonChart(const Charts& charts, int index) {
    switch (index) {
    case 0: return show("RS-001", LINE, charts.wins());
    case 1:
        // The season total is a pseudo-week with a chart and probe ID of its own, so it has to be
        // told apart before a weekly chart is built.
        return charts.isSeasonTotal() ? show("RS-003", LINE, charts.seasonPoints())
                                      : show("RS-002", LINE, charts.weeklyPoints());
    case 2:
        return charts.isSeasonTotal() ? show("RS-005", LINE, charts.seasonVictoryPoints())
                                      : show("RS-004", LINE, charts.weeklyVictoryPoints());
    default: return;
    }
}

void showPlayoffChart(const Charts& charts, int index) {
    switch (index) {
    case 0: return show("PO-001", LINE, charts.weeklyPoints());
    // Untrimmed here, so the rounded percentages of a seed may add up to slightly more than 100,
    // unlike on the home screen.
    case 1: return show("PO-002", BAR, charts.seeding(false));
    case 2:
        // For a single week this is the chart of case 0 under another probe ID; only the season
        // total differs.
        return charts.isSeasonTotal() ? show("PO-004", LINE, charts.seasonPoints())
                                      : show("PO-003", LINE, charts.weeklyPoints());
    default: return;
    }
}

} // namespace

void LeagueDetails::populateProbe(const QString& area, int index, int team, Week week, const QString& playerID) const {
    const Charts charts(*this, team, week);
    // An unknown area shows nothing. In "SB", an index that is no lineup slot, such as -1, falls
    // through to the team's total for the week, which goes out under the same probe ID as the home
    // screen's chart of points. The slot test must therefore come first.
    if (area == "HOME")
        showHomeChart(charts, index);
    else if (area == "RS")
        showRegularSeasonChart(charts, index);
    else if (area == "PO")
        showPlayoffChart(charts, index);
    else if (area == "SB" && index >= 0 && index < LeagueConfiguration::instance().numOfLineupSlots())
        show("SB-001", LINE, charts.starter(index, playerID));
    else if (area == "SB")
        show("H-003", LINE, charts.pointsOfTeam());
}

} // namespace tessellor
