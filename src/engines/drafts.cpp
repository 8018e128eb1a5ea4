/*
 * Holds the state of one draft: the board by pick number, the ranked candidates, and a table that
 * spreads a finished draft's gains over its picks. Other draft code reads and changes the public
 * members directly, while the table is filled only by `createValueTable`. The subscription to the
 * league's clearing signal empties them along with the league.
 */
#include "engines/drafts.h"

#include "league/setup/league_configuration.h"
#include "platform/lists.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tessellor {

Drafts::Drafts() : _leagueClearing(LeagueConfiguration::instance().clearing.connect([this] { clear(); })) {}

void Drafts::clear() {
    draftBoard.clear();
    draftRecommendations.clear();
    previousResult.clear();
    newResult.clear();
    rankOfFreeAgent.clear();
    allowedPositionIDs.clear();
    changedPositions.clear();
    _playerValues.clear();
}

DraftPick* Drafts::getDraftPick(int pick) {
    const auto found = draftBoard.find(pick);
    return found == draftBoard.end() ? nullptr : &found->second;
}

const DraftRecommendation* Drafts::getDraftRecommendation(int index) const {
    return holds(draftRecommendations, index) ? &draftRecommendations[index] : nullptr;
}

void Drafts::addDraftRecommendation(DraftRecommendation candidate) {
    // Only a strictly lower chance counts as worse, so a candidate goes in behind those who equal
    // him and the earlier one keeps his lead.
    const auto isWorse = [&](const DraftRecommendation& other) { return other.winProb < candidate.winProb; };
    const auto place = std::ranges::find_if(draftRecommendations, isWorse);
    draftRecommendations.insert(place, std::move(candidate));
}

double Drafts::getPreviousResult(int team) const {
    return holds(previousResult, team) ? previousResult[team] : NaN;
}

bool Drafts::createValueTable() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::vector<PlayerValue> valued;
    std::vector<PlayerValue> unvalued;
    std::vector<double> gains{0};
    for (int number = 1; number < league.numOfTeamsInDraft() * league.draftRounds(); ++number) {
        const DraftPick* pick = getDraftPick(number);
        if (!pick || pick->playerID.isEmpty())
            return false;
        (std::isnan(pick->gain) ? unvalued : valued).push_back({pick->playerID});
        if (!std::isnan(pick->gain))
            gains.push_back(pick->gain);
    }

    std::ranges::sort(gains, std::ranges::greater());
    // The seeded 0 keeps the base at or below 0. Gains of 0.04, 0.01 and -0.01 sort with it to
    // 0.04, 0.01, 0, -0.01; the base is -0.01, the total 0.05 + 0.02 + 0.01 = 0.08, and the three
    // rows get 0.625, 0.25 and 0.125.
    const double base = gains.back();
    const double total = std::accumulate(gains.begin(), gains.end(), 0.0,
                                         [base](double sum, double gain) { return sum + (gain - base); });
    for (std::size_t row = 0; row < valued.size(); ++row)
        valued[row].value = (gains[row] - base) / total;

    _playerValues = std::move(valued);
    _playerValues.insert(_playerValues.end(), unvalued.begin(), unvalued.end());
    return true;
}

double Drafts::getPlayerValue(const QString& playerID) const {
    // An unknown player yields the row just past the end, which `getDraftPickValue` turns into 0.
    const auto row = std::ranges::find(_playerValues, playerID, &PlayerValue::playerID);
    return getDraftPickValue(static_cast<int>(row - _playerValues.begin()));
}

double Drafts::getDraftPickValue(int row) const {
    return holds(_playerValues, row) && !std::isnan(_playerValues[row].value) ? _playerValues[row].value : 0;
}

} // namespace tessellor
