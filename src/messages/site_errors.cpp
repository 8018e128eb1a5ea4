/*
 * Holds the wording for trouble with the league websites: CBS, ESPN, MyFantasyLeague,
 * RealTimeFantasySports and Yahoo. A row ties one or more codes to a text and to advice, and rows
 * are grouped by site, so the same kind of failure, such as a timeout, appears once or more per
 * site under different codes. Advice used by several rows is held in constants ahead of the table,
 * while WAIT_AND_RELOAD and ASK_FOR_SUPPORT come from the include. The code makes no connection
 * and fills in no marker; siteErrors() passes the constant rows on with their markers intact.
 */
#include "messages/catalogue_rows.h"

namespace tessellor::catalogue {
namespace {

// clang-format off
constexpr std::string_view CHECK_THE_CONNECTION =
    "Please check your internet connection and reload Tessellor. Please file a support request if it occurs multiple times.";
// Puts the delay on the website's side and asks the user to wait, whereas CHECK_THE_CONNECTION
// sends them to their own internet connection first. The two are not interchangeable: CBS, ESPN
// and Yahoo timeouts use this one, while MFLAPI-005 and the RealTimeFantasySports connection rows
// use the other. Both ask for a support request only after repeated failures, since a single
// timeout may pass by itself. The advice has no marker, so any detail has to stand in the text, as
// in ESPNAPI-005, where {A2} follows a finished sentence and may be empty without spoiling it.
constexpr std::string_view WAIT_FOR_THE_SITE =
    "Please wait a couple minutes and try loading Tessellor again. Please only file a support request if it occurs multiple times.";
// Accompanies messages shown while attempts are still running, so it asks nothing of the user. It
// fits the two rows whose text ends in "Retrying, attempt {A1}", where a value of 2 reads
// "Retrying, attempt 2". The second half is a promise: whoever shows this advice has to follow it
// with another message if the attempts run out. CBSAuthentication-010 and EspnAuthentication-002
// have texts for that end, and they carry WAIT_FOR_THE_SITE instead. Do not use this constant for
// a final failure, or the user will wait for attempts that do not come.
constexpr std::string_view MORE_ATTEMPTS = "We will keep trying for a while, and tell you if we cannot get through.";
// The marker here is the address to be tapped, although the texts of MFLAPI-004 and MFLAPI-008
// show no marker at all. Whoever raises those codes still has to supply {A1}, or the link has no
// address. A row whose text already gives {A1} another meaning, such as the league ID in
// MFLAPI-001, cannot take over this advice as it stands. The BR and A tags are part of the string,
// so it needs a display that understands them; shown as plain text, the tags would be visible and
// the link could not be tapped.
constexpr std::string_view VISIT_MFL =
    "Your league information is read from an interface provided by MyFantasyLeague. Tap the following link to check that this information is currently accessible:<BR><A>{A1}</A><BR>If your league information is accessible, try reloading. If you have tried to reload once and are still experiencing the issue, then submit a support request and add a comment that you have verified the MyFantasyLeague information is accessible and you tried to reload.";
// Relies on two things outside its own words: a button shown below the message, and an address
// containing the literal 'xxxxxx' for the user to replace. It has no marker, so unlike VISIT_MFL
// it does not bring the address along. Given to a row that is shown without such a button, it
// would leave the user with nothing to tap. Both MFLAPIAuthentication rows use it. In the second,
// the text prints {A2}, the address, before {A1}, the XML that came back, so passing the two in
// reading order would show each in the other's place.
constexpr std::string_view TRY_MFL_SIGN_IN =
    "Tap the button below to open the sign-in address in your web browser. Change 'xxxxxx' to your password and reload. If you receive a valid authentication message then try reloading your league. If you are still experiencing the issue, then submit a support request and add a comment that you have verified the MyFantasyLeague information is accessible and you tried to re-authenticate.";
// Asks for no reload and no support request, because the league does load and only its points are
// incomplete. Five rows use it, one per site, and their texts are alike but for the site's name,
// so a change of wording has to be made in each of them. The error can go either way. If a bonus
// of 2 points is not counted, a player worth 17 is projected at 15 and ranked too low; if a
// penalty of 2 is not counted, one worth 13 also shows 15 and is ranked too high.
constexpr std::string_view WEIGH_UNCOUNTED_RULES =
    "Bear these rules in mind when you weigh the recommendations for the players whom they concern.";

// The first string may list several codes, and two dots mark a range with both ends included.
// "YAHOOAPI-008..010 YAHOOAPI-014" therefore stands for four codes, 008, 009, 010 and 014, and
// "RTFSAPI-006..012" for seven. The prefix is written out again for each entry after a space.
// Before widening a range, check that no other row has a number inside it: stretching
// YAHOOAPI-005..007 to 008 would give that code two texts. Prefixes differ in letter case, as in
// ESPNAPI and EspnAuthentication, so keep the spelling when adding a code.
constexpr Row ROWS[] = {
    // CBS
    {"CBSAuthentication-001 CBSAPI-001 CBSSETLINEUPAPI-001..002 CBSSETWAIVERAPI-001..002 CBSSENDTRADEAPI-002",
     "The connection to a CBS server is timing out. This happens occasionally during peak load on the CBS servers.", WAIT_FOR_THE_SITE},
    {"CBSAuthentication-002", "{A1}", "Check that you can log in at CBS Sports with the same ID and password, then try again."},
    {"CBSAuthentication-003", "Please be patient. The connection to the CBS Sports server timed out. This sometimes happens during peak load. Retrying, attempt {A1}.", MORE_ATTEMPTS},
    {"CBSAuthentication-004 CBSAPI-004", "CBS Sports reports that this league has expired.",
     "Renew the league at CBS Sports, or empty its slot on My Leagues with the bin and link another league to it."},
    {"CBSAuthentication-010", "CBS Sports has not answered any of our attempts to log you in.", WAIT_FOR_THE_SITE},
    {"CBSAPI-002", "An error occurred while reading your CBS league. The error is: {A1}", WAIT_AND_RELOAD},
    {"CBSAPI-003", "An error occurred attempting to access your league, {A1}, as {A2}. This might be because the league does not exist or because it is a private league that you don't have access to.",
     "Check that you are able to access your league at {B1} as {B2}. If you are, link it again: on My Leagues, empty its slot with the bin, tap Add league and paste the league's web address. If your league is in a different account, tap the key at the top of My Leagues and change the CBS Sports sign-in to that account. Then tap your league to load it with the correct credentials."},
    {"CBSAPI-005", "CBS Sports does not accept the ID and password stored for your account.",
     "Check that you can log in at CBS Sports, tap the key at the top of My Leagues and change the CBS Sports sign-in to the same credentials, then tap your league to load it again."},
    {"CBSAPI-008", "The request for your league keeps timing out at CBS Sports.", WAIT_FOR_THE_SITE},
    {"CBSAPI-009 CBSAPI-013", "CBS Sports is slow to answer. This sometimes happens during peak load.", "Please be patient while we try again."},
    {"CBSAPI-010..011", "A request to CBS Sports timed out. {A1}", WAIT_FOR_THE_SITE},
    {"CBSAPI-012", "The link to CBS Sports is still starting.", "Please wait a minute and reload your league."},
    {"CBSAPI-014", "You are attempting to access a league meeting place. Only actual leagues can be loaded.",
     "Try loading the league again after CBS Sports creates the actual league."},
    {"CBSAPI-015", "An error occurred while accessing the CBS website. The detailed error is: {A1}", WAIT_AND_RELOAD},
    {"CBSAPI-016", "Your CBS league scores by rules that Tessellor does not count: {A1}. Projected points leave them out, so players who gain or lose much by them are ranked too high or too low.",
     WEIGH_UNCOUNTED_RULES},

    // ESPN
    {"ESPNAPI-001 EspnAuthentication-001", "An error occurred while reading your ESPN league data. The error is: {A1}", WAIT_AND_RELOAD},
    {"ESPNAPI-002", "An error occurred while reading your ESPN draft data. {A1}", WAIT_AND_RELOAD},
    {"ESPNAPI-003", "An error occurred while reading your ESPN player data. The error is: {A1}{A2}", ASK_FOR_SUPPORT},
    {"ESPNAPI-004 EspnAuthentication-003", "Please be patient. The connection to the ESPN server timed out. This sometimes happens during peak load. Retrying, attempt {A1}.", MORE_ATTEMPTS},
    {"ESPNAPI-005", "Your active {A1} leagues could not be read from ESPN after five attempts. {A2}", WAIT_FOR_THE_SITE},
    {"ESPNAPI-006", "ESPN did not answer within 180 seconds.", WAIT_FOR_THE_SITE},
    {"ESPNAPI-007", "The ESPN server timed out.", WAIT_FOR_THE_SITE},
    {"ESPNAPI-008", "As part of the draft process, Tessellor follows your draft picks. If you run Tessellor and ESPN's full draft application at the same time, ESPN will continuously disconnect you from your draft.",
     "To avoid any problems with running Tessellor alongside your ESPN draft, please run the ESPN draft in the Lite Draft Application."},
    {"ESPNAPI-009", "No NFL leagues were found in your ESPN account. {A1}",
     "Check that you logged in with the ESPN account that holds your league."},
    {"ESPNAPI-011", "This is a mock draft, which cannot be loaded into a regular league slot.", "On My Leagues, empty this slot with the bin and link an actual league to it."},
    {"ESPNAPI-012", "The league you are trying to load, {A1}, no longer exists.", "On My Leagues, empty this slot with the bin and link a valid league and team to it."},
    {"ESPNAPI-013", "Your ESPN league scores by rules that Tessellor does not count: {A1}. Projected points leave them out, so players who gain or lose much by them are ranked too high or too low.",
     WEIGH_UNCOUNTED_RULES},
    {"EspnAuthentication-002", "Logging in to ESPN has failed five times. {A1}", WAIT_FOR_THE_SITE},

    // MyFantasyLeague
    {"MFLAPI-001", "The MyFantasyLeague league ID you entered, {A1}, is invalid.",
     "Check the league ID: it is the number in your league's web address, and you can paste the whole address when you link the league. For a league that is already in a slot, empty the slot on My Leagues with the bin and link the league to it again."},
    {"MFLAPI-002", "The MyFantasyLeague league you entered allows the same player to be used {A1} time{A1:s} per {A2:lower}. Tessellor supports the same player being used only once per league.",
     "Please try Tessellor for a different one of your leagues or check back with us next year to see if we support your league then."},
    {"MFLAPI-004", "Unable to retrieve your league information from MyFantasyLeague. This could be due to a temporary outage of MyFantasyLeague's site, or you might be entering an invalid league ID. League IDs are typically five-digit numbers.", VISIT_MFL},
    {"MFLAPI-005", "Tessellor is currently unable to connect to the MyFantasyLeague server to sync the drafts of your selected league. The connection request is being timed out.", CHECK_THE_CONNECTION},
    {"MFLAPI-006", "WARNING: Do not leave Tessellor in draft mode when your draft is not running. For drafts that run for days or weeks, do not leave Tessellor in draft mode when you are not on the clock. Tessellor accesses the MyFantasyLeague interface every five seconds when it is in draft mode and MyFantasyLeague only allows a fixed number of accesses in a 24-hour period.",
     "Please limit time in draft mode to less than 5 hours per 24-hour period."},
    {"MFLAPI-007", "Last season's draft could not be loaded from MyFantasyLeague, so the rounds of your keepers are not known.", WAIT_AND_RELOAD},
    {"MFLAPI-008", "Unable to load players from MyFantasyLeague. This might be due to a MyFantasyLeague issue.", VISIT_MFL},
    {"MFLAPI-009", "The league {A1} is not a mock draft, and this slot takes only mock drafts.",
     "Enter the ID of a league whose name begins with \"Mock \", or use a regular league slot."},
    {"MFLAPI-010", "MyFantasyLeague answered the request for the {A2} of your league with an error: {A1}",
     "Check that you can view your league at MyFantasyLeague, then try loading Tessellor again. If the problem persists, please file a support request."},
    {"MFLAPI-011", "Your MyFantasyLeague league scores by rules that Tessellor does not count: {A1}. Projected points leave them out, so players who gain or lose much by them are ranked too high or too low.",
     WEIGH_UNCOUNTED_RULES},
    {"MFLAPI-012", "{A1} of the {A2} players on your league's rosters are missing from MyFantasyLeague's list of players. Tessellor leaves them out, so the teams that hold them are rated too low.",
     "Reload your league later. If they are still missing, please file a support request."},
    {"MFLAPIAuthentication-001", "Attempts to connect with MyFantasyLeague have timed out or failed five times.", TRY_MFL_SIGN_IN},
    {"MFLAPIAuthentication-002", "Authentication was attempted using the following URL:<BR><A>{A2}</A><BR>After attempting to authenticate with MyFantasyLeague, the following XML was returned:<BR><A>{A1}</A>", TRY_MFL_SIGN_IN},
    // The three senders share their texts but for what they send.
    {"MFLSETLINEUPAPI-001..002",
     "Tessellor is currently unable to connect to the MyFantasyLeague server to send your lineup to your selected league. The connection request is timing out. {A1}",
     "Please check your internet connection and reload Tessellor. If you still get an error, then please try each of the following:<BR>(1) sign in to MyFantasyLeague afresh: tap the key at the top of My Leagues and change the MyFantasyLeague sign-in,<BR>(2) reload your league from scratch: on My Leagues, empty its slot with the bin and link the league to it again,<BR>(3) contact MyFantasyLeague, show them the error message above and ask why it is not working,<BR>(4) open a support request and let us know that it is okay for us to try to set your lineup."},
    {"MFLSETWAIVERAPI-001..002",
     "Tessellor is currently unable to connect to the MyFantasyLeague server to send your waiver claim to your selected league. The connection request is timing out. {A1}",
     "Please check your internet connection and reload Tessellor. If you still get an error, then please try each of the following:<BR>(1) sign in to MyFantasyLeague afresh: tap the key at the top of My Leagues and change the MyFantasyLeague sign-in,<BR>(2) reload your league from scratch: on My Leagues, empty its slot with the bin and link the league to it again,<BR>(3) contact MyFantasyLeague, show them the error message above and ask why it is not working,<BR>(4) open a support request and let us know that it is okay for us to try to send your waiver claim."},
    {"MFLSENDTRADEAPI-001..002",
     "Tessellor is currently unable to connect to the MyFantasyLeague server to send your trade proposal to your selected league. The connection request is timing out. {A1}",
     "Please check your internet connection and reload Tessellor. If you still get an error, then please try each of the following:<BR>(1) sign in to MyFantasyLeague afresh: tap the key at the top of My Leagues and change the MyFantasyLeague sign-in,<BR>(2) reload your league from scratch: on My Leagues, empty its slot with the bin and link the league to it again,<BR>(3) contact MyFantasyLeague, show them the error message above and ask why it is not working,<BR>(4) open a support request and let us know that it is okay for us to try to send your trade proposal."},
    {"MFLSETWAIVERAPI-003", "{A1}",
     "If you feel your league ought to permit drops now, please make the move directly on your league's website, or contact your commissioner."},

    // RealTimeFantasySports
    {"RTFSAPI-001", "The RealTimeFantasySports league ID you entered, {A1}, is invalid.", "A RealTimeFantasySports league cannot be linked in this app. On My Leagues, empty this league's slot with its bin and link another league to it."},
    {"RTFSAPI-003", "The username or password is invalid.", "Please enter the correct username and password."},
    {"RTFSAPI-004", "Tessellor is currently unable to connect to the RealTimeFantasySports server to sync the drafts of your selected league. The connection request is being timed out.", CHECK_THE_CONNECTION},
    {"RTFSAPI-005", "Tessellor does not support conference leagues, nor other leagues that allow a player on several rosters.",
     "Please try Tessellor for a different one of your leagues."},
    {"RTFSAPI-006..012 RTFSSETLINEUPAPI-001..002", "Tessellor is currently unable to connect to the RealTimeFantasySports server.", CHECK_THE_CONNECTION},
    {"RTFSAPI-013", "Your RealTimeFantasySports league scores by rules that Tessellor does not count: {A1}. Projected points leave them out, so players who gain or lose much by them are ranked too high or too low.",
     WEIGH_UNCOUNTED_RULES},
    {"RTFSSETLINEUPAPI-003", "{A1}", "Please check your league setup on your league's website."},

    // Yahoo
    {"YAHOOAPI-001 YAHOOAPI-003..004", "The connection to a Yahoo server is timing out.", WAIT_FOR_THE_SITE},
    {"YAHOOAPI-002", "{A1}", "Please check your league on Yahoo's website and reload it. If the problem persists, please file a support request."},
    {"YAHOOAPI-005..007", "A call to Yahoo did not complete. {A1}", WAIT_AND_RELOAD},
    {"YAHOOAPI-008..010 YAHOOAPI-014", "An error occurred while reading your Yahoo league through the QRW server. {A1}", WAIT_AND_RELOAD},
    {"YAHOOAPI-011..013", "A call for your Yahoo league's data did not complete. {A1}", WAIT_AND_RELOAD},
    {"YAHOOAPI-015", "The Yahoo account you gave credentials for appears to have no fantasy sports leagues.",
     "Check that you signed in with a Yahoo account that has an active fantasy football league in it. If you did not, tap Add league again and sign in on Yahoo's page with the account that holds your league."},
    {"YAHOOAPI-016", "Your Yahoo league appears to have no rosters.", "Check that the league has been set up at Yahoo, and reload it."},
    {"YAHOOAPI-017", "Your Yahoo league appears to have no schedule.", "Check that the league has been set up at Yahoo, and reload it."},
    {"YAHOOAPI-018", "Your Yahoo authentication has not completed. This could occur if Yahoo's sign-in page was closed early, or if you entered the credentials of a different site, such as ESPN, on it.",
     "Double-check that you are able to sign in to your Yahoo league with your credentials. If so, tap Authenticate Now again: Yahoo's sign-in page opens inside Tessellor. Sign in there and provide the required information to authorize access. If this does not solve your issue, please explain what is happening when you submit your support request."},
    {"YAHOOAPI-019", "Your Yahoo Fantasy Sports {A1} data cannot be retrieved. The error is: {A3}; the response from Yahoo is: {A2}",
     "Please submit a support request so we can resolve your issue."},
    {"YAHOOAPI-020", "Your Yahoo {A1} data was not retrieved.", WAIT_AND_RELOAD},
    {"YAHOOAPI-021", "The league you are trying to load was not found in your account. The account you authenticated has these leagues: {A1}. The league you are trying to load is: {A2}.",
     "Check that the league you are trying to load still exists. If it does, please authenticate with the Yahoo account that holds it. To load a different league, empty this slot on My Leagues with the bin and link that league to it."},
    {"YAHOOAPI-023", "An error occurred while accessing the Yahoo website. The detailed error is: {A1}", WAIT_AND_RELOAD},
    {"YAHOOAPI-024", "Your Yahoo league scores by rules that Tessellor does not count: {A1}. Projected points leave them out, so players who gain or lose much by them are ranked too high or too low.",
     WEIGH_UNCOUNTED_RULES},
};
// clang-format on

} // namespace

// Some rows consist of {A1} alone, such as YAHOOAPI-002 and RTFSSETLINEUPAPI-003, so the value
// passed is the entire message and an empty one leaves only the advice. Where {A1} follows a
// finished sentence, as in YAHOOAPI-020's neighbours 005..007, an empty value does no harm; after
// "The error is:" it leaves the sentence open. ESPNAPI-003 sets {A1}{A2} side by side, so any
// space between them must come with the values. MFLAPI-010 prints {A2} before {A1}: the second
// value names what was requested, the first is the error.
std::span<const Row> siteErrors() {
    // Returns a view of the static array, not a copy, so calling it repeatedly is cheap and each
    // call shows the same rows. The name ROWS means the array of this source file;
    // setup_errors.cpp has one of the same name in the same namespace. They stay apart because
    // each file is its own translation unit. Including both sources in one unit would define ROWS
    // twice and fail to compile, so rename one before joining them. The function itself stands
    // outside the unnamed namespace, since inside it no other source file could link to it.
    return ROWS;
}

} // namespace tessellor::catalogue
