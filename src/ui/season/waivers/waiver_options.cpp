/*
 * Holds the rules by which the waiver page adapts to a league's site, and prepares the roster rows
 * it draws. One table, read through waiversOf, gives the types a site offers and which of them
 * call for rounds or a budget; waiverTypesOf and waiverControlsOf both answer from it. retainRows
 * turns the engine's drop values into sorted rows, scaled and coloured against the largest loss
 * with the help of valueBarColor.
 */
#include "ui/season/waivers/waiver_options.h"

#include "engines/recommend_waivers.h"
#include "league/calendar/nfl_week.h"
#include "league/results/projections.h"
#include "league/setup/enumerations.h"

#include <algorithm>
#include <array>

namespace tessellor {

namespace {

using namespace WaiverType;

// One site's entry: the types in the order offered, and those among them that use rounds or a
// budget. A type to be added belongs in `offered` and in each further list that applies.
struct SiteWaivers {
    QString site;
    QStringList offered;
    QStringList withRounds;
    QStringList withBudget;
    bool isBudgetEditable = false;
};

const SiteWaivers& waiversOf(const QString& site) {
    static const std::array<SiteWaivers, 4> SITES{{
        {.site = LeagueProvider::CBS,
         .offered = {CBS_WAIVERS, CBS_FAAB_APPROVE, CBS_FAAB_AUTO, CBS_APPROVE, CBS_FREE_FOR_ALL, CBS_NONE,
                     CBS_WAIVER_BBID, CBS_WAIVER_BBIDA},
         .withRounds = {CBS_WAIVER_BBID, CBS_WAIVER_BBIDA},
         .withBudget = {CBS_FAAB_APPROVE, CBS_FAAB_AUTO, CBS_WAIVER_BBID, CBS_WAIVER_BBIDA}},
        {.site = LeagueProvider::MY_FANTASY_LEAGUE,
         .offered = {MFL_WAIVER_BBID, MFL_WAIVER_FCFS, MFL_WAIVER_REVERSE, MFL_WAIVER_NONE},
         .withRounds = {MFL_WAIVER_BBID, MFL_WAIVER_REVERSE},
         .withBudget = {MFL_WAIVER_BBID}},
        {.site = LeagueProvider::RTFSPORTS,
         .offered = {RTFS_WAIVER_GROUPS, RTFS_NONE},
         .withRounds = {}, // It has rounds under any type.
         .withBudget = {RTFS_WAIVER_GROUPS},
         .isBudgetEditable = true},
        {.site = LeagueProvider::YSS,
         .offered = {YAHOO_WAIVER_BBID, YAHOO_FAAB, YAHOO_NONE, YAHOO_WAIVER_FCFS, YAHOO_WAIVERS},
         .withRounds = {YAHOO_FAAB, YAHOO_WAIVER_BBID},
         .withBudget = {YAHOO_FAAB, YAHOO_WAIVER_BBID}},
    }};
    static const SiteWaivers OTHER_SITES{
        .site = {},
        .offered = {OTHER_WAIVER_FCFS, OTHER_WAIVER_BBID, OTHER_WAIVERS, OTHER_FAAB_AUTO, OTHER_NONE},
        .withRounds = {OTHER_WAIVER_BBID, OTHER_FAAB_AUTO},
        .withBudget = {OTHER_WAIVER_BBID, OTHER_FAAB_AUTO},
        .isBudgetEditable = true};

    // A site without an entry of its own, an empty name included, gets OTHER_SITES. Both tables
    // are static, so the returned reference stays valid.
    const auto found = std::ranges::find(SITES, site, &SiteWaivers::site);
    return found == SITES.end() ? OTHER_SITES : *found;
}

} // namespace

QStringList waiverTypesOf(const QString& site) {
    return waiversOf(site).offered;
}

WaiverControls waiverControlsOf(const QString& site, const QString& type) {
    const SiteWaivers& waivers = waiversOf(site);
    return {.hasRounds = site == LeagueProvider::RTFSPORTS || waivers.withRounds.contains(type),
            .hasBudget = waivers.withBudget.contains(type),
            .isBudgetEditable = waivers.isBudgetEditable,
            .allowsSearch = type != OTHER_NONE};
}

bool claimsByRound(const QString& site, const QString& type) {
    const QStringList roundTypes{MFL_WAIVER_BBID, CBS_WAIVER_BBIDA, YAHOO_FAAB, MFL_WAIVER_REVERSE};
    return site == LeagueProvider::RTFSPORTS ||
           (site == LeagueProvider::MY_FANTASY_LEAGUE && roundTypes.contains(type));
}

// With 9 positions in use, a limit of 9 or more gives "0" and a limit of 4 gives "4".
QString maxRoundsText(int maxRounds, int usedPositions) {
    return QString::number(maxRounds >= usedPositions ? 0 : maxRounds);
}

QString valueBarColor(double value, double largest) {
    const double level = value / (largest > 0 ? largest : 100) * 255; // In this order the largest is exactly 255.
    QString color = "0x";
    // The channels are red, green and blue. A value of 0 gives "0x00ff00", half the largest (level
    // 127.5) gives "0x0000ff", and the largest gives "0x7f00ff". Clamping keeps a negative value
    // at plain green, and the padding keeps two digits for each channel.
    for (const double channel : {level - 128, 255 - 2 * level, 2 * level})
        color += QString::number(std::clamp(truncateToInt(channel), 0, 255), 16).rightJustified(2, '0');
    return color;
}

std::vector<DropPlayer> retainRows(const std::vector<DropValue>& drops, const std::vector<DropPlayer>& earlier) {
    // Starting from 0 means that without a positive loss the largest stays 0; the widths are then
    // 0 and nothing is divided by it.
    double largest = 0;
    for (const DropValue& drop : drops)
        largest = std::max(largest, drop.loss);

    std::vector<DropPlayer> rows;
    for (const DropValue& drop : drops) {
        DropPlayer row = DropPlayer::of(drop.playerID, drop.slot, drop.loss);
        // The page calls this again with its own last rows on each progress report, so a tick the
        // user has changed meanwhile must win over the default.
        const auto shown = std::ranges::find(earlier, drop.playerID, &DropPlayer::playerID);
        row.isRetained =
            shown != earlier.end() ? shown->isRetained : Projections::instance().hasPlayed(drop.playerID, adviceWeek());
        // A percentage of the largest loss: 0.01 against 0.04 gives 25.
        row.width = largest > 0 ? 100 * drop.loss / largest : 0;
        row.bgColor = valueBarColor(drop.loss, largest);
        rows.push_back(std::move(row));
    }
    // Players of equal value keep the order of `drops`.
    std::ranges::stable_sort(rows, std::ranges::greater(), &DropPlayer::playerValue);
    return rows;
}

} // namespace tessellor
