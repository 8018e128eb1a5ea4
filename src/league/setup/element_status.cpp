/*
 * Keeps one status per set-up element and combines it with whether the league's site delivers that
 * element, which gives a code and from that a colour. Reads and writes go through one lookup, so
 * an index without an entry reads as DEFAULT and a write to it does nothing. The methods that take
 * a week first turn it into an element index and then follow the same path.
 */
#include "league/setup/element_status.h"

#include "league/setup/league_configuration.h"
#include "league/setup/site_data_quality.h"
#include "league/setup/sparse_list.h"

#include <algorithm>

namespace tessellor {
namespace {

using namespace LC_OBJECT_INDEXES;

constexpr int NO_ELEMENT = -1;
constexpr int TRACKED_WEEKS = MATCHUP_WEEK17 - MATCHUP_WEEK1 + 1;

int elementOfWeek(int firstElement, int week) {
    // Weeks count from 1, so week 1 gives firstElement itself and week 3 gives firstElement + 2.
    // Without the check, week 18 would give firstElement + 17, one past the block.
    return week >= 1 && week <= TRACKED_WEEKS ? firstElement + week - 1 : NO_ELEMENT;
}

} // namespace

LC_Status::Status LC_Status::getStatus(int element) const {
    const Status* status = SparseList::find(_elements, element);
    return status ? *status : DEFAULT;
}

void LC_Status::setStatus(int element, Status status) {
    if (Status* entry = SparseList::find(_elements, element))
        *entry = status;
}

void LC_Status::setMatchupStatus(int week, Status status) {
    setStatus(elementOfWeek(MATCHUP_WEEK1, week), status);
}

void LC_Status::setWeeklyResultStatus(int week, Status status) {
    setStatus(elementOfWeek(WEEKLY_RESULTS1, week), status);
}

LC_Status::Code LC_Status::getCode(int element) const {
    if (!SparseList::find(_elements, element))
        return NO_CODE;
    const bool delivered =
        LEAGUE_PROVIDER_API_QUALITY::isDelivered(LeagueConfiguration::instance().leagueProvider(), element);
    // OVERWRITTEN and SAVED count alike here: either gives SITE_OVERRIDDEN for a delivered element
    // and DEFAULT_OVERRIDDEN for another.
    if (getStatus(element) == DEFAULT)
        return delivered ? FROM_SITE : FROM_DEFAULT;
    return delivered ? SITE_OVERRIDDEN : DEFAULT_OVERRIDDEN;
}

LC_Status::Code LC_Status::getMatchupCode(int week) const {
    return getCode(elementOfWeek(MATCHUP_WEEK1, week));
}

LC_Status::Code LC_Status::getWeeklyResultCode(int week) const {
    return getCode(elementOfWeek(WEEKLY_RESULTS1, week));
}

std::uint32_t LC_Status::getColorFromCode(int code) {
    switch (code) {
    case FROM_SITE: return StatusColor::DARKER_GREEN;
    case FROM_DEFAULT: return StatusColor::DARK_GRAY;
    case SITE_OVERRIDDEN: return StatusColor::DARKER_RED;
    case DEFAULT_OVERRIDDEN: return StatusColor::FAINT_YELLOW;
    default: return StatusColor::BLACK;
    }
}

bool LC_Status::isUnsavedChangesExist() const {
    return std::ranges::find(_elements, OVERWRITTEN) != _elements.end();
}

bool LC_Status::isDefaultSettingsChanged() const {
    // Relies on the order of the indexes: a rule placed before NUM_REG_SEASON_WEEKS would go
    // unnoticed.
    for (int element = NUM_REG_SEASON_WEEKS; element < MAX_OBJECT_INDEXES; ++element) {
        if (element != ROSTER_STATE && getStatus(element) != DEFAULT)
            return true;
    }
    return false;
}

} // namespace tessellor
