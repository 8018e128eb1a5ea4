/*
 * Holds the wording for problems in a league's setup, from season length and rosters to the draft
 * and settings entered by hand, and gives it out as one read-only table. A row joins one or more
 * space-separated codes to a text that names the problem and to advice on what to do about it.
 * Advice that several rows share stands in named constants above the table, because the table's
 * constant initialiser reads them; ASK_FOR_SUPPORT comes in through the include. Nothing here
 * tests a league or fills in a value: markers such as {A1} leave this code as written. Callers
 * reach the rows through setupErrors(), with no earlier call needed.
 */
#include "messages/catalogue_rows.h"

namespace tessellor::catalogue {
namespace {

// Goes with values for which the advice can name no setting to change, such as an NFL week outside
// -12 to 17. The choice of advice matters more than the text: LC-001 and LC-094 have the same text
// word for word, but LC-094 sends the user to link the league again, so pick between such codes by
// the remedy. LC-012 and LC-013 differ likewise. A league offset of 46,800,000 milliseconds is 13
// hours, beyond the 43,200,000 of 12 hours, and gets this advice, while an offset of the user's
// own device gets advice about its clock.
constexpr std::string_view SERIOUS =
    "This is a serious error. If restarting Tessellor does not resolve the issue, please submit a support request.";
// Names the website alone as the place for the correction, unlike CHANGE_THE_SETUP, which also
// offers the league setup. Use it for facts such as division names, team names and lineup
// positions, and keep the two apart, or users will look for a setting in the wrong place. The
// commissioner is mentioned because a user may lack the right to edit the league. The reload comes
// last, since the correction is made outside Tessellor. The sentence has no marker, so a row that
// uses it needs values for its text alone: LC-062 needs the shared team name and nothing more.
constexpr std::string_view CHECK_THE_SITE =
    "Correct this on your league's website, or ask your commissioner to, and reload your league.";
// Speaks of "the setting" without naming it, so the text of the row has to make clear which one is
// meant. LC-010 does so with numbers: playoffs of 8 teams that take 3 weeks do not fit a league
// with 2 playoff weeks. In LC-011, 14 regular season weeks and 2 playoff weeks make 16, not the
// league's 17. Where several settings could cure the problem, a row brings its own advice: in
// LC-009, 3 playoff weeks after 15 regular season weeks end in week 18 of a 17-week season, and
// the user may shorten any of three things.
constexpr std::string_view CHANGE_THE_SETUP =
    "Change the setting in the league setup or on your league's website, and reload your league.";
// Carries a marker of its own, so a row that uses it needs a value for {B1} besides those in its
// text. LC-069 shows {A1} alone in its text, yet needs both {A1} for the team and {B1} for the
// criterion to be suggested. The separate letter keeps that suggestion from colliding with the
// {A1} of LC-030, which is the criterion now in force; with one marker for both, the advice would
// tell the user to switch to what is already set. LC-106 has other advice because its problem is
// tied to victory points.
constexpr std::string_view COMPLETE_THE_SCHEDULE =
    "Ask your commissioner to complete the schedule, or set the regular season win criterion to {B1}.";
// Serves the whole block of trade offers, LC-070 to LC-079. It says both "reject" and "withdraw"
// and names no team, so it reads correctly whichever side has to act. It has no marker, so the
// details must come from the text. The texts on budgets take three values in a fixed order, namely
// the team, the amount in the offer and the amount held: in LC-074, 30 and 20 in second and third
// place read as an offer of 30 by a team that has only 20. Swapped, the sentence would contradict
// itself.
constexpr std::string_view WITHDRAW_THE_OFFER =
    "Reject or withdraw the offer on your league's website, and reload your league.";

// clang-format off
constexpr Row ROWS[] = {
    // League and season
    {"LC-001", "Invalid league configuration; the league's website is not defined.", SERIOUS},
    {"LC-002", "Invalid league configuration; the league's website is set to {A1}, but it must be one of {A2}.", SERIOUS},
    {"LC-003", "Invalid league configuration; your team is number {A1}, counted from 0, but the league has only {A2} teams.",
     "On My Leagues, empty this league's slot with its bin, link the league to it again and choose your team."},
    {"LC-004", "The NFL week is set to {A1}, but it must lie between -12 and 17.", SERIOUS},
    {"LC-005", "Invalid league configuration; the regular season has no games.", CHANGE_THE_SETUP},
    {"LC-006", "Invalid league configuration; the regular season is {A1} weeks long, but a season has only 17.", CHANGE_THE_SETUP},
    {"LC-007", "Invalid league configuration; the regular season win criterion is not defined.", CHANGE_THE_SETUP},
    {"LC-008", "Invalid league configuration; the regular season win criterion is {A1}, but it must be one of {A2}.", CHANGE_THE_SETUP},
    {"LC-009", "Playoffs of {A1} teams take {A2} weeks, which do not fit into a 17-week season after {A3} regular season weeks.",
     "Shorten the regular season, the playoff rounds or the list of playoff teams in the league setup."},
    {"LC-010", "Playoffs of {A1} teams take {A2} weeks, but the league has {A3} playoff weeks.", CHANGE_THE_SETUP},
    {"LC-011", "{A1} regular season weeks and {A2} playoff weeks do not add up to the league's {A3} weeks.", CHANGE_THE_SETUP},
    {"LC-012", "The league's time zone is {A1} milliseconds from UTC, which is more than 12 hours.", SERIOUS},
    {"LC-013", "Your time zone is {A1} milliseconds from UTC, which is more than 24 hours.",
     "Check the date and time settings of your device, and restart Tessellor."},
    {"LC-014", "Invalid league configuration; it is not set whether the league is drafting or in season.", CHANGE_THE_SETUP},
    {"LC-015", "Invalid league configuration; the roster state is {A1}, but it must be one of {A2}.", CHANGE_THE_SETUP},
    {"LC-016", "Invalid league configuration; the roster size is 0.", CHANGE_THE_SETUP},
    {"LC-017", "Invalid league configuration; the draft style is not defined.", CHANGE_THE_SETUP},
    {"LC-018", "Invalid league configuration; the draft style is {A1}, but it must be one of {A2}.", CHANGE_THE_SETUP},
    {"LC-094", "Invalid league configuration; the league's website is not defined.",
     "On My Leagues, empty this league's slot with its bin, link the league to it again and choose its website."},

    // Divisions, lineup and positions
    {"LC-019", "Invalid league configuration; the division names are not defined.", SERIOUS},
    {"LC-020", "Invalid league configuration; a division has no name.", CHECK_THE_SITE},
    {"LC-021", "Invalid league configuration; two divisions are named {A1}.", CHECK_THE_SITE},
    {"LC-095", "The league's divisions do not all hold the same number of teams.", CHANGE_THE_SETUP},
    {"LC-022", "Invalid league configuration; the starting lineup is not defined.", CHECK_THE_SITE},
    {"LC-023", "Invalid league configuration; the starting lineup has no positions.", CHECK_THE_SITE},
    {"LC-024", "The starting lineup has {A1} places, but a roster holds only {A2} players.", CHANGE_THE_SETUP},
    {"LC-108", "The league's lineup rows are missing or do not fit its starting lineup, so a locked starter's place cannot be told.",
     "Reload your league from its website, which reads its lineup rows again."},
    {"LC-025", "Invalid league configuration; the positions are not defined.", SERIOUS},
    {"LC-026", "Invalid league configuration; the league has no positions.", CHECK_THE_SITE},
    {"LC-027", "Invalid league configuration; position {A1} has no name.", SERIOUS},
    {"LC-028", "Invalid league configuration; two positions are named {A1}.", ASK_FOR_SUPPORT},
    {"LC-029", "Invalid league configuration; position {A1} is of type {A2}, but its type must be one of {A3}.", SERIOUS},

    // Schedule
    {"LC-030", "A regular season that is decided by {A1} needs a matchup schedule, and the league has none.", COMPLETE_THE_SCHEDULE},
    {"LC-031", "In playoff week {A1}, {A2} has more than one matchup.",
     "Ask your commissioner to leave one playoff matchup for each team, or lengthen the regular season in the league setup."},
    {"LC-032", "In week {A1}, matchup {A2} has a team playing against itself.", COMPLETE_THE_SCHEDULE},
    {"LC-068", "The first team has {A1} regular season matchups, but team {A2} has {A3}.", COMPLETE_THE_SCHEDULE},
    {"LC-069", "Team {A1} has no regular season matchups.", COMPLETE_THE_SCHEDULE},
    {"LC-106", "In week {A1} the teams do not all play equally often, so victory points cannot be awarded fairly.",
     "Ask your commissioner to complete that week's schedule, or choose another regular season win criterion."},

    // Waiver and trade rules
    {"LC-033", "Invalid league configuration; the waiver rules are not defined.", SERIOUS},
    {"LC-034", "Invalid waiver rules; the first week of waivers is 0.", CHANGE_THE_SETUP},
    {"LC-035", "Invalid waiver rules; the last week of waivers lies beyond the season.", CHANGE_THE_SETUP},
    {"LC-036", "Invalid waiver rules; waivers end before they begin.", CHANGE_THE_SETUP},
    {"LC-037", "Invalid waiver rules; the type of waivers is not one that Tessellor knows.", CHANGE_THE_SETUP},
    {"LC-038", "Invalid waiver rules; the waiver dates are not defined.", CHANGE_THE_SETUP},
    {"LC-039", "Invalid waiver rules; a week of waivers has no date.", CHANGE_THE_SETUP},
    {"LC-040", "Invalid waiver rules; there is a waiver date in week 0.", CHANGE_THE_SETUP},
    {"LC-041", "Invalid waiver rules; a waiver date lies before the first week of waivers.", CHANGE_THE_SETUP},
    {"LC-042", "Invalid waiver rules; a waiver date lies outside its week.", CHANGE_THE_SETUP},
    {"LC-043", "Invalid waiver rules; a waiver date lies after the last week of waivers.", CHANGE_THE_SETUP},
    {"LC-045", "Invalid league configuration; the trade rules are not defined.", SERIOUS},
    {"LC-046", "Invalid trade rules; the first week of trading is 0.", CHANGE_THE_SETUP},
    {"LC-047", "Invalid trade rules; the last week of trading lies beyond the season.", CHANGE_THE_SETUP},
    {"LC-048", "Invalid trade rules; trading ends in week {A1}, before it begins in week {A2}.", CHANGE_THE_SETUP},

    // Victory points
    {"LC-049", "The regular season is decided by {A1}, but there are no victory point rules.", CHANGE_THE_SETUP},
    {"LC-050", "The regular season is decided by {A1}, but a win earns no victory points.", CHANGE_THE_SETUP},
    {"LC-080", "Victory points are set for {A1} ranks, but the league has {A2} teams.", CHANGE_THE_SETUP},
    {"LC-081", "The week's highest score earns no victory points.", CHANGE_THE_SETUP},
    {"LC-082", "Rank {A1} earns {A3} victory points, more than the {A2} of the rank above it.", CHANGE_THE_SETUP},

    // Keepers
    {"LC-051", "Invalid league configuration; the keeper rules are not defined.", SERIOUS},
    {"LC-053", "Invalid keeper rules; keepers cannot be combined with an auction draft.", CHANGE_THE_SETUP},
    {"LC-054", "Invalid keeper rules; the earliest keeper round is 0.", CHANGE_THE_SETUP},
    {"LC-055", "Invalid keeper rules; a team may keep {A1} players, but a roster holds only {A2}.", CHANGE_THE_SETUP},
    {"LC-056", "Invalid keeper rules; the earliest keeper round is {A1}, but the draft has only {A2} rounds.", CHANGE_THE_SETUP},
    {"LC-057", "Invalid keeper rules; an undrafted player costs round {A1}, but the draft has only {A2} rounds.", CHANGE_THE_SETUP},
    {"LC-058", "Invalid keeper rules; the earliest keeper round, {A1}, with a penalty of {A2} rounds lies beyond the draft.", CHANGE_THE_SETUP},

    // Teams
    {"LC-059", "Invalid league configuration; the teams are not defined.", SERIOUS},
    {"LC-060", "The league has {A1} team{A1:s}, but it needs at least two.", CHECK_THE_SITE},
    {"LC-061", "The league has {A1} teams, fewer than its {A2} playoff teams.", CHANGE_THE_SETUP},
    {"LC-062", "Two teams are named {A1}.", CHECK_THE_SITE},
    {"LC-063", "Team {A1} is in division {A2}, but the league has only {A3} divisions.", CHECK_THE_SITE},
    {"LC-064", "The league uses blind bidding, but team {A1} has no waiver budget.", CHANGE_THE_SETUP},
    {"LC-065", "The league drafts by auction, but team {A1} has no auction budget.", CHANGE_THE_SETUP},
    {"LC-107", "Teams, divisions and draft picks cannot be set by hand in a RealTimeFantasySports league with conferences.",
     "Reset those settings to their defaults in the league setup, and reload your league."},

    // Trade offers
    {"LC-070", "A pending trade offer to you comes from your own team.", WITHDRAW_THE_OFFER},
    {"LC-071", "A pending trade offer comes from team {A1}, which does not exist.", WITHDRAW_THE_OFFER},
    {"LC-072", "Team {A1} offers you player {A2}, who is not on its roster.", WITHDRAW_THE_OFFER},
    {"LC-073", "Team {A1} offers you pick {A2}, which it does not hold.", WITHDRAW_THE_OFFER},
    {"LC-074", "Team {A1} offers you {A2} of its waiver budget, but has only {A3}.", WITHDRAW_THE_OFFER},
    {"LC-075", "Team {A1} offers you {A2} of its auction budget, but has only {A3}.", WITHDRAW_THE_OFFER},
    {"LC-076", "Team {A1} asks for player {A2}, who is not on your roster.", WITHDRAW_THE_OFFER},
    {"LC-077", "Team {A1} asks for pick {A2}, which you do not hold.", WITHDRAW_THE_OFFER},
    {"LC-078", "Team {A1} asks for {A2} of your waiver budget, but you have only {A3}.", WITHDRAW_THE_OFFER},
    {"LC-079", "Team {A1} asks for {A2} of your auction budget, but you have only {A3}.", WITHDRAW_THE_OFFER},

    // Scoring
    {"LC-083", "Invalid scoring rule configuration; the scoring rules are not defined.", SERIOUS},
    {"LC-084", "Invalid scoring rule configuration; there are {A1} scoring rule sets instead of {A2}.", SERIOUS},
    {"LC-085", "Invalid scoring rule configuration; scoring rule set {A1} is for {A2}. However, it has scoring rules defined ({A4}) for a position of type {A3}.", ASK_FOR_SUPPORT},
    {"LC-086", "Invalid scoring rule configuration; scoring rule set {A1} has {A3} values for position {A2} instead of {A4}.", ASK_FOR_SUPPORT},

    // Players
    {"LC-087", "Invalid league configuration; the list of players is not defined.", SERIOUS},
    {"LC-044 LC-088", "Invalid league configuration; a player has no name.", ASK_FOR_SUPPORT},
    {"LC-052 LC-090", "Invalid league configuration; {A1} has no NFL team.", ASK_FOR_SUPPORT},
    {"LC-089", "Invalid league configuration; {A1} plays position {A2}, but the league has only {A3} positions.", ASK_FOR_SUPPORT},
    {"LC-091", "Invalid league configuration; a rostered player is missing from the list of players.", ASK_FOR_SUPPORT},
    {"LC-105", "There are {A1} players on the rosters, but no place in the starting lineup takes that position.", CHECK_THE_SITE},

    // Draft
    {"LC-067", "Invalid draft order; not every pick belongs to exactly one team.", CHANGE_THE_SETUP},
    {"LC-092", "Invalid draft results; a player was taken with a pick that lies beyond the draft.", CHANGE_THE_SETUP},
    {"LC-096", "Invalid league configuration; the first draft round allowed for each position is not set.", SERIOUS},
    {"LC-097", "Invalid league configuration; the first draft round allowed for {A1} is not set.", CHANGE_THE_SETUP},
    {"LC-098", "Invalid league configuration; the first draft round allowed for {B1} is set to {A1}. It should be between 1 and {B2} because you only have {B2} rounds in your draft.",
     "Change the number of draft rounds on your league's website and reload your league, or on the Draft Board tap Set-up files, then Load file, and load a set-up that gives {B1} a round between 1 and {B2}."},
    {"LC-099", "Invalid league configuration; no position may be drafted in the first round.", CHANGE_THE_SETUP},
    {"LC-100", "Invalid draft order; the number of picks is not the number of rounds times the number of teams.", CHANGE_THE_SETUP},
    {"LC-101", "Invalid draft order; a pick belongs to no team.", CHANGE_THE_SETUP},
    {"LC-102", "The draft has {A1} rounds, but a roster holds only {A2} players.", CHANGE_THE_SETUP},
    {"LC-103", "The position maximums add up to {A1} players, too few for a roster of {A2}.", CHANGE_THE_SETUP},
    {"LC-104", "With these position maximums and first draft rounds, no team can fill its roster.", CHANGE_THE_SETUP},

    // Settings by hand that override the site's
    {"RM-001", "You have just saved team roster data to the Quarrow server. In the future, when you load Tessellor, the team rosters you entered will override the team roster data coming from your actual league.",
     "Please make sure to tap Reset in the league setup, which restores the default settings, for real drafts and other functions when you want to use your actual league data."},
    {"DR-001", "Auto Draft Sync is off because you are manually overriding team roster data on the Draft Board.",
     "If you are in a real draft and want to auto sync, on the Draft Board tap Set-up files, then Reset, which drops the rosters you entered and reloads your league."},
    {"DR-002", "Tessellor is in auction mode. Draft pick recommendations are for standard drafts. This feature is for users who have both an auction and a rookie draft.",
     "Verify your league setup. If these settings are correct, then continue."},
    {"DR-003", "Auto Draft Sync is off because you are manually overriding the draft order.",
     "If you are in a real draft and want to auto sync, reset the draft order to its default settings and reload Tessellor."},
    {"DR-004", "Your rosters do not follow your league's website, because you have entered them by hand.",
     "To use the rosters of your actual league, tap Reset in the league setup, which restores the default settings and reloads your league."},
    {"DO-001 DDO-001", "Editing the draft order switches Tessellor to manual draft mode, in which you enter every pick yourself.",
     "To follow your league's draft automatically, reset the draft order to its default settings."},
    {"DO-002 DDO-002", "Yahoo publishes the draft order 30 minutes before the draft.", "Reload your league then, and the order will be filled in."},
    {"DO-003 DDO-003", "ESPN publishes the draft order right before the draft.", "Reload your league then, and the order will be filled in."},
};
// clang-format on

} // namespace

// Marker numbers name a value, not its place in the sentence. LC-082 prints {A1}, {A3}, {A2}: the
// values 3, 6, 8 read as rank 3 earning 8 points, more than the 6 of the rank above. Renumbering a
// marker therefore changes what a caller has to pass. LC-098 uses {B1} and {B2} in both text and
// advice, so both need the same values: with 15 rounds, a first round of 16 is reported against a
// range of 1 to 15. LC-003 counts teams from 0, so in a league of 12 the numbers 0 to 11 are valid
// and 12 is not.
std::span<const Row> setupErrors() {
    // The array turns into a span that takes its length from the initialiser, so a new row needs
    // no count to be updated. The span owns nothing; it stays valid because ROWS has static
    // storage, and it would dangle if the table became an ordinary local variable. As the table is
    // constexpr, it is complete before any dynamic initialisation runs, so even the initialiser of
    // a global object may call this. Rows come out in the order written, which follows topics and
    // not code numbers: LC-094 stands between LC-018 and LC-019, so a binary search by code would
    // fail.
    return ROWS;
}

} // namespace tessellor::catalogue
