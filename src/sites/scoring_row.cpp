/*
 * Expands the short scoring lines into single rows and picks the rows for a position type.
 */
#include "sites/scoring_row.h"

#include "league/setup/enumerations.h"

namespace tessellor {

std::vector<ScoringRow> scoringRows(std::initializer_list<ScoringLine> lines) {
    std::vector<ScoringRow> rows;
    for (const ScoringLine& line : lines) {
        // Two events with three bands from item 5 give six rows: both events at item 5, then at 6,
        // then at 7. This keeps each event's rows in item order.
        for (int item = line.firstItem; const Band& band : line.bands) {
            for (const char* event : line.events)
                rows.push_back({item, event, line.kind, band, line.baseItem, line.limitMin});
            ++item;
        }
    }
    return rows;
}

const std::vector<ScoringRow>& ScoringTable::rowsOf(const QString& positionType) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<ScoringRow> none;
    if (positionType == PositionType::OFFENSIVE_PLAYER)
        return offensivePlayer;
    if (positionType == PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER)
        return teamDefense;
    if (positionType == PositionType::DEFENSIVE_PLAYER)
        return defensivePlayer;
    return positionType == PositionType::COACH ? coach : none;
}

} // namespace tessellor
