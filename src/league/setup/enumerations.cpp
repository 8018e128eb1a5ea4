/*
 * Defines the lists of allowed texts and the lookups that build on them. The phases and league
 * types are not held here but handed out as references into the set-up singleton's slot choices.
 * The version and ID lookups find a site's index in LeagueProvider::LEGAL_VALUES and use it in a
 * parallel table, so the order of that list binds the tables.
 */
#include "league/setup/enumerations.h"

#include "league/setup/league_configuration.h"

#include <array>

namespace tessellor {

QStringList& RosterState::LEGAL_VALUES() {
    return LeagueConfiguration::instance().slotChoices().rosterStates;
}

QStringList& LeagueType::LEGAL_VALUES() {
    return LeagueConfiguration::instance().slotChoices().leagueTypes;
}

namespace LeagueProvider {

const QStringList LEGAL_VALUES{MANUAL, MY_FANTASY_LEAGUE, CBS, RTFSPORTS, ESPNSS, YSS, FANDUEL, DRAFTKINGS};
// ESPNSS is at index 4 above, and so is ESPN_ID here. A site inserted in only one of the lists
// would shift the scheme of every later site.
const QStringList AVAILABLE_IDs{STATS_ID, STATS_ID, CBS_ID, STATS_ID, ESPN_ID, STATS_ID, STATS_ID, STATS_ID};
const QStringList LEGAL_SELECTION_VALUES{MANUAL, MY_FANTASY_LEAGUE, ESPNSS, YSS, CBS};
const QStringList DFS_LEGAL_VALUES{FANDUEL};

double SETUP_VERSION(const QString& site) {
    constexpr std::array VERSIONS{
        MANUAL_VERSION, MY_FANTASY_LEAGUE_VERSION, CBS_VERSION, RTFSPORTS_VERSION, ESPNSS_VERSION, YSS_VERSION};
    const qsizetype index = LEGAL_VALUES.indexOf(site);
    // Covers an unknown site, for which indexOf gives -1, and one past the table's end: FANDUEL is
    // at 6, while VERSIONS ends at 5.
    return index >= 0 && index < std::ssize(VERSIONS) ? VERSIONS[index] : 0;
}

bool hasLineupRows(const QString& site) {
    return site == CBS || site == MY_FANTASY_LEAGUE || site == RTFSPORTS;
}

QString playerIDScheme(const QString& site) {
    // QStringList::value gives a null text for an index out of range, so -1 needs no check.
    return AVAILABLE_IDs.value(LEGAL_VALUES.indexOf(site));
}

} // namespace LeagueProvider

const QStringList PositionType::LEGAL_VALUES{OFFENSIVE_PLAYER, DEFENSIVE_PLAYER, DEFENSE_OR_SPECIAL_TEAM_PLAYER, COACH};

// Shared texts appear repeatedly, and a search finds the first: YAHOO_NONE is found at index 1,
// the place of CBS_NONE.
const QStringList WaiverType::LEGAL_VALUES{
    CBS_WAIVERS,       CBS_NONE,           CBS_FAAB_APPROVE,   CBS_FAAB_AUTO,       CBS_APPROVE,
    CBS_FREE_FOR_ALL,  CBS_WAIVER_BBIDA,   CBS_WAIVER_BBID,    MFL_WAIVER_NONE,     MFL_WAIVER_BBID,
    MFL_WAIVER_FCFS,   MFL_WAIVER_REVERSE, RTFS_WAIVER_GROUPS, RTFS_WAIVER_REVERSE, RTFS_NONE,
    OTHER_WAIVER_FCFS, OTHER_WAIVER_BBID,  OTHER_WAIVERS,      OTHER_FAAB_AUTO,     OTHER_NONE,
    ESPN_WAIVER_FCFS,  ESPN_WAIVERS,       ESPN_WAIVER_BBID,   ESPN_NONE,           YAHOO_WAIVER_FCFS,
    YAHOO_WAIVER_BBID, YAHOO_WAIVERS,      YAHOO_FAAB,         YAHOO_NONE};

const QStringList RegSeasonWinCriteria::LEGAL_VALUES{WINS, FANTASY_POINTS, VICTORY_POINTS};

const QStringList DraftType::LEGAL_VALUES{AUCTION, SERPENTINE, ROUNDROBIN, THIRDROUNDREVERSAL};

const QStringList Sport::LEGAL_VALUES{MAJOR_LEAGUE_BASEBALL, NATIONAL_FOOTBALL_LEAGUE};

QStringList Sport::getSupportedSportList(const QString& site) {
    return site == LeagueProvider::FANDUEL || site == LeagueProvider::DRAFTKINGS ? LEGAL_VALUES : QStringList();
}

} // namespace tessellor
