/*
 * Translates the site's settings page into the league's set-up. Each `Setting` names the place of
 * one value, and `readSettings` reads them one after another, then hands positions and scoring to
 * their own readers. Texts that are missing or not recognised fall back to a default instead of
 * stopping the load. Seconds per pick and the waiver budget are read by separate functions, as
 * they are returned and not stored in the league.
 */
#include "sites/espn/league_settings.h"

#include "platform/clock.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/espn/positions.h"
#include "sites/espn/scoring.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace tessellor::espn {
namespace {

/// The site's settings page is a list of groups, each a list of lines with one caption and its value.
struct Setting {
    const char* group;
    int line;
    QString caption;

    const OrderedJson& valueIn(const OrderedJson& settings) const {
        // All three parts have to fit: a caption that has moved to another line of its group is
        // not found there.
        return member(element(member(settings, group), line), caption.toStdString());
    }
    QString textIn(const OrderedJson& settings) const { return toText(valueIn(settings)); }
    /// The number that the value begins with: "13 (Playoffs start Week 14)".
    int countIn(const OrderedJson& settings) const { return toCount(piece(textIn(settings), " ", 0)); }
};

const Setting LEAGUE_NAME{"basicSettings", 0, "League Name"};
const Setting SCORING_TYPE{"basicSettings", 2, "Scoring Type"};
const Setting DRAFT_TYPE{"draftSettings", 0, "Draft Type"};
const Setting SECONDS_PER_PICK{"draftSettings", 2, "Seconds Per Pick"};
const Setting REGULAR_WEEKS{"regularSeasonSetup", 2, "Regular Season Matchups"};
const Setting PLAYOFF_TEAMS{"playoffBracketSetup", 0, "Playoff Teams"};
const Setting WEEKS_PER_ROUND{"playoffBracketSetup", 1, "Weeks per Playoff Matchup"};
const Setting ROSTER_SIZE{"rosterSummary", 0, "Current Roster Size"};
const Setting WAIVER_SYSTEM{"acquisitionAndWaiverRules", 1, "Player Acquisition System"};
const Setting WAIVER_BUDGET{"acquisitionAndWaiverRules", 5, "Player Acquisition Budget"};
constexpr auto KEEPER_GROUP = "keepersRules";

const QString& waiverType(const QString& system) {
    // "Waivers (Continuous)" becomes "waivers", so both forms of a system give the same type. A
    // text that matches neither name, even an empty one, means first come, first served.
    const QString kind = replaceFirst(system, "(Continuous)").trimmed().toLower();
    if (kind == "free agent auction")
        return WaiverType::ESPN_WAIVER_BBID;
    return kind == "waivers" ? WaiverType::ESPN_WAIVERS : WaiverType::ESPN_WAIVER_FCFS;
}

KeeperRules keeperRules(const OrderedJson& settings) {
    // The captions contain the year, so it is worked out from the clock, in UTC, at each read.
    const QString year =
        QString::number(QDateTime::fromMSecsSinceEpoch(Clock::instance().now(), Qt::UTC).date().year());
    if (Setting{KEEPER_GROUP, 0, "Use Keepers for " + year + " Season"}.textIn(settings) != "Yes")
        return {};

    KeeperRules rules = LeagueAssembly::usualKeeperRules(0);
    rules.isHybridLeague = true;
    // This caption has no fixed line.
    const std::string caption = (year + " Keepers Per Team").toStdString();
    // Tries each line of the group and keeps the largest count, so lines without the caption
    // cannot lower one already found.
    for (const OrderedJson& line : elements(member(settings, KEEPER_GROUP)))
        rules.maxNumberOfKeepers = std::max(rules.maxNumberOfKeepers, toCount(toText(member(line, caption))));
    return rules;
}

} // namespace

QStringList readSettings(const OrderedJson& settings, LeagueConfiguration& league) {
    league.setLeagueName(LEAGUE_NAME.textIn(settings));
    // Exact comparisons: another scoring type means that points decide the season, and another
    // draft type below means a serpentine draft.
    league.setRegSeasonWinCriteria(SCORING_TYPE.textIn(settings) == "Head to Head Points"
                                       ? RegSeasonWinCriteria::WINS
                                       : RegSeasonWinCriteria::FANTASY_POINTS);
    league.setDraftType(DRAFT_TYPE.textIn(settings) == "Auction" ? DraftType::AUCTION : DraftType::SERPENTINE);
    league.setNumRegSeasonWeeks(REGULAR_WEEKS.countIn(settings));
    // Weeks per matchup and playoff teams are held to 1 or more, so an absent value or a 0 gives
    // 1.
    league.setWeeksPerPlayoffMatchup(std::max(1, WEEKS_PER_ROUND.countIn(settings)));
    league.setNumPlayoffTeams(std::max(1, PLAYOFF_TEAMS.countIn(settings)));
    league.setRosterSize(toCount(ROSTER_SIZE.textIn(settings)));

    LeagueAssembly::openWaivers(league, waiverType(WAIVER_SYSTEM.textIn(settings)),
                                LeagueAssembly::WaiverCalendar::Default);
    LeagueAssembly::openTrades(league);
    league.setKeeperRules(keeperRules(settings));
    // Just a starting value: `parseDraftResults` runs later and may still find a dynasty league.
    league.setIsDynastyLeague(false);

    setPositions(readRosterRows(member(settings, "roster")), league);
    ScoringSheet scoring;
    scoring.addAll(member(settings, "scoring"));
    scoring.writeTo(league);
    // The codes that the sheet could not turn into points for this league; the caller keeps them
    // in its facts.
    return scoring.uncountedFor(league);
}

int secondsPerPick(const OrderedJson& settings) {
    const QString text = SECONDS_PER_PICK.textIn(settings);
    // Words give 0, but an empty text is not taken for words and gets the shortest time. So "30"
    // gives 60, "90" stays 90 and "None" gives 0.
    const bool isWords = !text.trimmed().isEmpty() && std::isnan(toNumber(text));
    return isWords ? 0 : std::max(SHORTEST_PICK_SECONDS, toInt(text));
}

std::optional<int> waiverBudget(const OrderedJson& settings) {
    const OrderedJson& budget = WAIVER_BUDGET.valueIn(settings);
    // No budget at all is kept apart from a budget of 0. A negative number becomes 0.
    return budget.is_null() ? std::nullopt : std::optional(std::max(0, toInt(budget)));
}

} // namespace tessellor::espn
