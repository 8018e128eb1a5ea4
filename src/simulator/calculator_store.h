#pragma once

#include "league/results/distribution.h"
#include "platform/single_instance.h"
#include "simulator/season_places.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tessellor {

/// What one stage of a season calculation hands to the next. Every evaluation, what-ifs included, overwrites it.
class Variables : public SingleInstance<Variables> {
public:
    /// The team's points in a week that a first stage has built; throws for any other.
    const Distribution& getTeamDist(int week, int team) const;
    /// The week's distributions by team ID; empty when no first stage has reached the week.
    std::span<const Distribution> getTeamDists(int week) const;
    void setTeamDist(int week, int team, const Distribution& distribution) {
        if (isHeld(_teamDists, week) && isHeld(_teamDists[week], team) && team < std::ssize(_teamsChanged)) {
            _teamDists[week][team] = distribution;
            _teamsChanged[team] = true;
        } else {
            growAndSetTeamDist(week, team, distribution);
        }
    }
    /// Whether the team's distributions may have been set since `forgetTeamChanges`; true for a team never set.
    bool hasTeamChanged(int team) const { return !(team < std::ssize(_teamsChanged)) || _teamsChanged[team]; }
    void forgetTeamChanges();

    /// By team ID, the result of the regular season under the league's win criterion.
    std::span<const Distribution> RegSeasonProbs() const { return _regSeasonProbs; }
    void setRegSeasonProb(int team, const Distribution& distribution) {
        if (isHeld(_regSeasonProbs, team))
            _regSeasonProbs[team] = distribution;
        else
            growAndSetRegSeasonProb(team, distribution);
        if (team < std::ssize(_regSeasonOutcomes))
            _regSeasonOutcomes[team].clear();
        _decidingGames.clear();
        _areRivalGamesSet = false;
    }
    /// By team ID, the ways the regular season can end, as finely as they are known; empty for a team that has only
    /// its `RegSeasonProbs` entry, whose bins then stand for its outcomes. Set after that entry.
    std::span<const SeasonOutcomes> RegSeasonOutcomes() const { return _regSeasonOutcomes; }
    SeasonOutcomes& regSeasonOutcomes(int team);
    /// The last week's games that are played out one by one. A team in one of them has the outcomes above for a loss,
    /// and these for a win.
    std::span<const DecidingGame> decidingGames() const { return _decidingGames; }
    std::vector<DecidingGame>& decidingGames() { return _decidingGames; }
    std::span<const SeasonOutcomes> RegSeasonOutcomesIfWon() const { return _regSeasonOutcomesIfWon; }
    SeasonOutcomes& regSeasonOutcomesIfWon(int team);
    /// By team ID, its games still to come against the others, as they bear on its rivals' outcomes; set after the
    /// outcomes.
    std::span<const RivalGames> rivalGames() const {
        return _areRivalGamesSet ? std::span<const RivalGames>(_rivalGames) : std::span<const RivalGames>();
    }
    /// Copies into the lists held, which keep their memory.
    void setRivalGames(const std::vector<RivalGames>& games) {
        _rivalGames.resize(games.size());
        std::ranges::copy(games, _rivalGames.begin());
        _areRivalGamesSet = true;
    }

    /// The probability that `team` beats `opponent` in a playoff week; NaN when it is not held.
    double getPlayoffWinProbs(int week, int team, int opponent) const;
    /// By opponent, the team's chances in a playoff week; empty when none is held.
    std::span<const double> getPlayoffWinProbs(int week, int team) const {
        return isHeld(_playoffWinProbs, week) && isHeld(_playoffWinProbs[week], team) ? _playoffWinProbs[week][team]
                                                                                      : std::span<const double>();
    }
    /// Sets both directions, so that the two always add up to 1.
    void setPlayoffWinProbs(int week, int team, int opponent, double probability);
    /// Makes room in the week for the chances of the first `teams` teams against each other; NaN until they are set.
    void holdPlayoffWeek(int week, int teams);
    /// `setPlayoffWinProbs` for a week held for both teams, without looking.
    void setHeldPlayoffWinProbs(int week, int team, int opponent, double probability) {
        std::vector<std::vector<double>>& pairs = _playoffWinProbs[week];
        pairs[team][opponent] = probability;
        pairs[opponent][team] = 1 - probability;
    }

    void clear();

private:
    // The setters above go through these where their tables must grow.
    template <typename List>
    static bool isHeld(const List& list, int index) {
        return index >= 0 && index < std::ssize(list);
    }
    void growAndSetTeamDist(int week, int team, const Distribution& distribution);
    void growAndSetRegSeasonProb(int team, const Distribution& distribution);

    std::vector<std::vector<Distribution>> _teamDists;
    std::vector<bool> _teamsChanged;
    std::vector<Distribution> _regSeasonProbs;
    std::vector<SeasonOutcomes> _regSeasonOutcomes;
    std::vector<SeasonOutcomes> _regSeasonOutcomesIfWon;
    std::vector<DecidingGame> _decidingGames;
    std::vector<RivalGames> _rivalGames;
    bool _areRivalGamesSet = false;
    std::vector<std::vector<std::vector<double>>> _playoffWinProbs;
};

} // namespace tessellor
