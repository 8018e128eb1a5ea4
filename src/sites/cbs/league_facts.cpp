#include "sites/cbs/league_facts.h"

#include "sites/site_text.h"

namespace tessellor::cbs {

std::optional<int> LeagueFacts::teamWithNumber(int number) const {
    const auto found = cbsToTeamId.find(number);
    return found == cbsToTeamId.end() ? std::nullopt : std::optional(found->second);
}

std::optional<int> LeagueFacts::teamNamed(const QString& name) const {
    const auto found = teamNameToTeamId.find(isMockRoom ? replaceFirst(name, "Auto-Pilot ") : name);
    return found == teamNameToTeamId.end() ? std::nullopt : std::optional(found->second);
}

} // namespace tessellor::cbs
