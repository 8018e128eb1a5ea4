/*
 * Looks up a team's ID by its site number or shown name, dropping "Auto-Pilot " from names only in
 * mock rooms.
 */
#include "sites/cbs/league_facts.h"

#include "platform/look_up.h"
#include "sites/site_text.h"

namespace tessellor::cbs {

std::optional<int> LeagueFacts::teamWithNumber(int number) const {
    return lookUp(cbsToTeamId, number);
}

std::optional<int> LeagueFacts::teamNamed(const QString& name) const {
    return lookUp(teamNameToTeamId, isMockRoom ? replaceFirst(name, "Auto-Pilot ") : name);
}

} // namespace tessellor::cbs
