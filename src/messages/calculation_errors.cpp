#include "messages/catalogue_rows.h"

namespace tessellor::catalogue {
namespace {

// clang-format off
constexpr Row ROWS[] = {
    // The start-up run and the draft updater
    {"STARTUP-003", "An error occurred while loading your league. This issue is usually caused by an invalid league configuration, which might be the result of an invalid or incomplete setup of your league on your league's website, or by a temporary loss of the connection to the server. The detailed error is: {A1}{A2}",
     "Check that all settings on your league's website are valid and complete: that the matchup schedule is complete, that all the teams are set up in your league, that the starting lineup is defined, and so on. If all these are set up correctly, then please try reloading. If you still experience the issue, then open a support request."},
    {"STARTUP-004", "Your playoff information cannot be resolved because it is either incomplete or conflicting.",
     "On your league's website, or with your commissioner, check that the following is complete and correct, and then reload your league:<BR><BR><B>Schedule and playoff seeding:</B> the last week of the regular season, whether the league has playoffs, and the number of playoff teams.<BR><BR><B>Playoff matchups:</B> starting with the first week of your playoffs, only the matches that lead to the championship game, without consolation games and the like. If your league uses multi-week matches, check the number of weeks per match.<BR><BR><B>Weekly results:</B> starting with the first week of the playoffs, the playoff results, especially who won and lost."},
    {"STARTUP-005", "An error occurred while loading your league. This issue is usually caused by an invalid league configuration, which might be the result of an invalid setup, or by a temporary loss of the connection to the server. The detailed error is: {A1}{A2}",
     "Reset your manual settings or resolve any inconsistencies and try reloading. All teams must have the same number of matchups in the regular season for win-based playoff seeding. If you can identify a manual setting that is causing the issue, then please add a comment and open a support request so we know the root cause and can address it."},
    {"DU-001", "An error occurred while updating your draft board. This issue might be because Tessellor is not able to read your draft board correctly. The detailed error is: {A1}{A2}",
     "Please submit a support request to help us gather more information. Then reload Tessellor from the beginning."},
    {"AdjustNumPlayoffTeams-002", "Tessellor is unable to understand your playoff matchups. Your setup indicates that your league has {A1} playoff teams, {A2} matchups in week {A3}, {A4} playoff weeks, and {A5} week{A5:s} per playoff round. This setup is unresolvable using standard playoff brackets.",
     "To resolve this issue, change the number of playoff teams or playoff weeks on your league's website, or ask your commissioner to complete the setup of your matchups, and reload your league. If your league has complex playoff brackets, such as double-elimination, or you feel you received this message in error, then please file a support request with details of how your league's playoffs work."},
    {"VX-001", "Verdexa is coming soon. It requires at least three projection providers to arbitrate a league dispute.",
     "We anticipate having the third projection provider soon. Please check back as the NFL season gets closer."},
    {"TP-001", "Self test of the test port failed. Data read in did not match the data out.", ASK_FOR_SUPPORT},

    // Projections and feeds
    {"PC-001", "The sum of your projection blending from each projection supplier is {A1}%. The total should be 100%.",
     "Your blend was left as it was. Give the providers percentages that add up to 100%, and save the blend again."},
    {"ISP-001", "Unable to load {A1}.", WAIT_AND_RELOAD},
    {"Veyrac-001", "Unable to load Halcyra due to IO error.", WAIT_AND_RELOAD},
    {"Veyrac-002", "Unable to load Halcyra due to security error.", WAIT_AND_RELOAD},
    {"Veyrac-003", "Unable to load Halcyra due to {A1}.", WAIT_AND_RELOAD},
    {"AccuScore-001 RotoWire-001", "Unable to load the daily fantasy projections: their feed cannot be reached or read.", WAIT_AND_RELOAD},
    {"AccuScore-002", "Unable to load the daily fantasy projections: access to their feed was refused.", WAIT_AND_RELOAD},
    {"SP-001", "Invalid statistics projections; your statistics projections are undefined.", ASK_FOR_SUPPORT},
    {"SP-002", "Invalid statistics projections; record {A1} has the invalid player ID {A2}.", ASK_FOR_SUPPORT},
    {"SP-003", "Invalid statistics projections; the player ID {A1} occurs twice.", ASK_FOR_SUPPORT},
    {"SP-004", "Invalid statistics projections; record {A1} has the invalid ESPN ID {A2}.", ASK_FOR_SUPPORT},
    {"SP-005", "Invalid statistics projections; the ESPN ID {A1} occurs twice.", ASK_FOR_SUPPORT},
    {"SP-006", "Invalid statistics projections; record {A1} has the invalid Stats ID {A2}.", ASK_FOR_SUPPORT},
    {"SP-007", "Invalid statistics projections; the Stats ID {A1} occurs twice.", ASK_FOR_SUPPORT},
    {"SP-008", "Invalid statistics projections; record {A1} has no position.", ASK_FOR_SUPPORT},
    {"SP-009", "Invalid statistics projections; record {A1} has the position {A2}, but it must be one of {A3}.", ASK_FOR_SUPPORT},
    {"SP-010", "Invalid statistics projections; record {A1} has no name.", ASK_FOR_SUPPORT},
    {"SP-011", "Invalid statistics projections; record {A1} has no team.", ASK_FOR_SUPPORT},
    {"SP-012", "Invalid statistics projections; record {A1} has no projections.", ASK_FOR_SUPPORT},
    {"SP-013", "Invalid statistics projections; record {A1} has more or fewer values than its position has scoring rules.", ASK_FOR_SUPPORT},
    {"SP-014", "Invalid statistics projections; in week {A1}, value {A4} of record {A2} ({A3}) is undefined.", ASK_FOR_SUPPORT},
    {"SP-015", "Invalid statistics projections; record {A1} has the invalid CBS ID {A2}.", ASK_FOR_SUPPORT},
    {"SP-016", "Invalid statistics projections; the CBS ID {A1} occurs twice.", ASK_FOR_SUPPORT},

    // Results that contradict themselves
    {"LD-001", "The championship probabilities are missing.", ASK_FOR_SUPPORT},
    {"LD-002", "The championship probabilities of week {A1} are missing.", ASK_FOR_SUPPORT},
    {"LD-003", "The championship probabilities of week {A1} have {A2} entries for {A3} teams.", ASK_FOR_SUPPORT},
    {"LD-004", "The championship probabilities of week {A1} have no entry for {A2}.", ASK_FOR_SUPPORT},
    {"LD-005", "In week {A1}, {A2} has {A3} championship matches instead of one.", ASK_FOR_SUPPORT},
    {"LD-006", "The probabilities of the first seed in week {A1} total {A2}, but they should total 1.", ASK_FOR_SUPPORT},
    {"LD-007", "The regular season result distribution for {A1} is missing.", ASK_FOR_SUPPORT},
    {"LD-008", "The regular season result distribution for {A1} has {A2} bins, but it should have {A3} bins.", ASK_FOR_SUPPORT},
    {"LD-009", "The regular season result distribution for {A1} totals {A2}, but it should total 1.", ASK_FOR_SUPPORT},
    {"LD-010", "The probability that {A1} wins matchup {A3} of week {A2} is {A4}, which is above 1.", ASK_FOR_SUPPORT},
    {"LD-011", "In matchup {A4} of week {A3}, the win probabilities of {A1} ({A5}) and {A2} ({A6}) do not total 1.", ASK_FOR_SUPPORT},
    {"LD-012", "The total probability distribution for {A1} in week {A2} has {A3} bins, but it should have {A4} bins.", ASK_FOR_SUPPORT},
    {"LD-013", "The total probability distribution for {A1} in week {A2} totals {A3}, but it should total 1.", ASK_FOR_SUPPORT},
    {"LD-014", "The final starter slot {A1} probability distribution for {A2} in week {A3} has {A4} bins, but it should have {A5} bins.", ASK_FOR_SUPPORT},
    {"LD-015", "The final starter slot {A1} probability distribution for {A2} in week {A3} totals {A4}, but it should total 1.", ASK_FOR_SUPPORT},
    {"LD-016", "Before the accuracy adjustment, the starter slot {A1} probability distribution for {A2} in week {A3} has {A4} bins, but it should have {A5} bins.", ASK_FOR_SUPPORT},
    {"LD-017", "Before the accuracy adjustment, the starter slot {A1} probability distribution for {A2} in week {A3} totals {A4}, but it should total 1.", ASK_FOR_SUPPORT},
    {"LD-018", "The simulated playoff results contain an error.", ASK_FOR_SUPPORT},
};
// clang-format on

} // namespace

std::span<const Row> calculationErrors() {
    return ROWS;
}

} // namespace tessellor::catalogue
