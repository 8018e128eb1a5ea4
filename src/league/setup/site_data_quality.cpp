/*
 * Rates how far each site can be relied on to deliver an element of the league's set-up. The table
 * lists just the exceptions, one row per element and one column per site, and whatever it does not
 * cover counts as reliable. `getStatus` looks a rating up, and `isDelivered` reduces it to yes or
 * no.
 */
#include "league/setup/site_data_quality.h"

#include "league/setup/element_indexes.h"
#include "league/setup/enumerations.h"

#include <algorithm>
#include <array>

namespace tessellor::LEAGUE_PROVIDER_API_QUALITY {
namespace {

using namespace LC_OBJECT_INDEXES;
using Indicator = LEAGUE_PROVIDER_API_QUALITY_INDICATORS;

// Four letters each, to keep the table's columns aligned. `GOOD` and `LOOK` count as delivered,
// `USER` and `OURS` do not.
constexpr Indicator GOOD = Indicator::TRUE_RELIABLE;
constexpr Indicator LOOK = Indicator::TRUE_VERIFY;
constexpr Indicator USER = Indicator::FALSE_CRITICAL;
constexpr Indicator OURS = Indicator::FALSE_USE_LC_DEFAULT;

// `getStatus` ignores rows for elements beyond this one, so it must move along when a later
// element is rated.
constexpr int LAST_RATED_ELEMENT = IS_SEPARATE_PLAYER_POOL;

// The order is that of the table's columns; swapping two sites here would swap their ratings.
const QStringList SITES{LeagueProvider::CBS, LeagueProvider::MY_FANTASY_LEAGUE, LeagueProvider::RTFSPORTS,
                        LeagueProvider::YSS, LeagueProvider::ESPNSS};

// `bySite` needs one entry for each of `SITES`, as the site's index there selects the rating.
struct Rating {
    int element;
    std::array<Indicator, 5> bySite;
};

/// The elements that not every site delivers reliably.
// clang-format off
constexpr auto LEAGUE_PROVIDER_API = std::to_array<Rating>({
    //                             CBS   MFL   RTFS  Yahoo ESPN
    {NUM_PLAYOFF_TEAMS,           {LOOK, LOOK, LOOK, GOOD, GOOD}},
    {LEAGUE_GMT_OFFSET,           {GOOD, GOOD, GOOD, OURS, GOOD}},
    {USER_GMT_OFFSET,             {GOOD, GOOD, GOOD, OURS, GOOD}},
    {WAIVER_RULES,                {GOOD, GOOD, OURS, OURS, OURS}},
    {TRADE_RULES,                 {GOOD, GOOD, OURS, OURS, OURS}},
    {TRADE_OFFER,                 {GOOD, GOOD, OURS, OURS, OURS}},
    {VICTORY_POINT_RULES,         {GOOD, GOOD, LOOK, OURS, OURS}},
    {KEEPER_RULES,                {LOOK, LOOK, LOOK, OURS, OURS}},
    {IS_DYNASTY_LEAGUE,           {LOOK, USER, LOOK, OURS, OURS}},
    {ROSTER_STATE,                {LOOK, LOOK, LOOK, OURS, OURS}},
    {TEAMS_WAIVER_BIDDING_BUCKS,  {GOOD, GOOD, GOOD, OURS, OURS}},
    {TEAMS_AUCTION_BIDDING_BUCKS, {GOOD, GOOD, GOOD, OURS, OURS}},
    {DYNASTY_THIS_YEAR_FACTOR,    {OURS, OURS, OURS, OURS, OURS}},
    {DYNASTY_NEXT_YEAR_FACTOR,    {OURS, OURS, OURS, OURS, OURS}},
    {DYNASTY_THIRD_YEAR_FACTOR,   {OURS, OURS, OURS, OURS, OURS}},
    {IS_LINEUP_ORDER_LOCKED,      {OURS, OURS, OURS, OURS, OURS}},
    {IS_ZERO_BIDS_ALLOWED,        {GOOD, OURS, OURS, OURS, OURS}},
    {IS_SEPARATE_PLAYER_POOL,     {OURS, OURS, OURS, OURS, OURS}},
});
// clang-format on

} // namespace

Indicator getStatus(const QString& site, int element) {
    // This test comes before the one for manual leagues, so an element outside the rated range is
    // `GOOD` even for those.
    if (element < 0 || element > LAST_RATED_ELEMENT)
        return GOOD;
    if (site == LeagueProvider::MANUAL)
        return OURS;
    const qsizetype column = SITES.indexOf(site);
    const auto* rating = std::ranges::find(LEAGUE_PROVIDER_API, element, &Rating::element);
    // An unknown site has column -1 and an unlisted element has no row; both are ruled out before
    // the row is read. For example, `KEEPER_RULES` at ESPN gives `OURS`.
    return column < 0 || rating == LEAGUE_PROVIDER_API.end() ? GOOD : rating->bySite.at(column);
}

// Data that the user should verify still counts: `NUM_PLAYOFF_TEAMS` at CBS is `LOOK` and gives
// true, while `IS_DYNASTY_LEAGUE` at MFL is `USER` and gives false.
bool isDelivered(const QString& site, int element) {
    const Indicator quality = getStatus(site, element);
    return quality == GOOD || quality == LOOK;
}

} // namespace tessellor::LEAGUE_PROVIDER_API_QUALITY
