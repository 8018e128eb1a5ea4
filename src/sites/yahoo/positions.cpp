#include "sites/yahoo/positions.h"

#include "league/setup/league_configuration.h"
#include "sites/league_assembly.h"
#include "sites/scoring_vector.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace tessellor::yahoo {

namespace {

constexpr auto ANY_DEFENDER = "D";

std::optional<int> basePosition(const QString& name) {
    static const QStringList standard{"QB", "RB", "WR", "TE", "K", "P", "DL", "DE", "DT", "LB", "S", "CB", "DB"};
    if (name == TEAM_DEFENSE)
        return StandardPosition::DEF_ST;
    return standard.contains(name) ? StandardPosition::forName(name) : std::nullopt;
}

/// Spells out the names of a league's starting places as positions. "DL" and "DB" are positions of their own only where
/// the league does not tell the linemen, or the backs, apart.
class PlaceNames {
public:
    explicit PlaceNames(const std::vector<RosterPosition>& places) {
        const auto has = [&](const char* name) {
            return std::ranges::count(places, name, &RosterPosition::position) > 0;
        };
        if (has("DE") || (has(ANY_DEFENDER) && !has("DL")))
            _meanings["DL"] = QStringList{"DE", "DT"};
        if (has("CB") || (has(ANY_DEFENDER) && !has("DB")))
            _meanings["DB"] = QStringList{"CB", "S"};
    }

    QStringList positionsOf(const QString& place) const {
        QStringList positions;
        for (const QString& part : (place == ANY_DEFENDER ? QString("DL/LB/DB") : place).split('/')) {
            const auto meaning = _meanings.find(part);
            positions += meaning == _meanings.end() ? QStringList{part} : meaning->second;
        }
        positions.removeDuplicates();
        return positions;
    }

private:
    std::map<QString, QStringList> _meanings{{"Q", {"QB"}}, {"W", {"WR"}}, {"R", {"RB"}}, {"T", {"TE"}}};
};

} // namespace

std::optional<int> addPosition(LeagueConfiguration& league, const QString& name, const ScoringByType& scoring) {
    const std::optional<int> base = basePosition(name);
    if (!base)
        return std::nullopt;
    const int positionID = LeagueAssembly::addPosition(league, name, base);
    if (const auto points = scoring.find(league.getPositionType(positionID)); points != scoring.end())
        ScoringVector::write(league, positionID, points->second);
    return positionID;
}

void applyRosterPositions(LeagueConfiguration& league, const std::vector<RosterPosition>& places,
                          const ScoringByType& scoring) {
    const PlaceNames names(places);
    // The bench and the injured reserve name no position, and so make no slot.
    for (const RosterPosition& place : places) {
        LineupSlot slot;
        for (const QString& name : names.positionsOf(place.position)) {
            if (const int known = league.getPositionID(name); known >= 0)
                slot.push_back(known);
            else if (const std::optional<int> added = addPosition(league, name, scoring))
                slot.push_back(*added);
        }
        const int count = std::min(place.count, LeagueConfiguration::MAX_COUNT - league.numOfLineupSlots());
        for (int copy = 0; copy < count; ++copy)
            league.setLineupRequirement(league.numOfLineupSlots(), slot);
    }
}

} // namespace tessellor::yahoo
