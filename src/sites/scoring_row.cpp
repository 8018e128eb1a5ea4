#include "sites/scoring_row.h"

namespace tessellor {

std::vector<ScoringRow> scoringRows(std::initializer_list<ScoringLine> lines) {
    std::vector<ScoringRow> rows;
    for (const ScoringLine& line : lines) {
        for (int item = line.firstItem; const Band& band : line.bands) {
            for (const char* event : line.events)
                rows.push_back({item, event, line.kind, band, line.baseItem, line.limitMin});
            ++item;
        }
    }
    return rows;
}

} // namespace tessellor
