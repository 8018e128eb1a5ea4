#include "messages/catalogue_rows.h"

namespace tessellor::catalogue {
namespace {

// clang-format off
constexpr Row WARNINGS[] = {
    {"PGMNGR-001", "You must select a league before leaving My Leagues.",
     "Tap a league on My Leagues to load it."},
    {"PGMNGR-002", "Please wait while the season calculation is running.", "Navigate to pages after it finishes."},
    {"PP-001", "Your roster size is set to {A1}. However, the highest meaningful setting is {A2}, so Tessellor is auto-setting your maximum roster size to keep its calculations from hanging.",
     "To prevent this warning box from showing up, set your roster size to {B1} or less on your league's website, or ask your commissioner to, and reload your league."},
    {"AdjustNumPlayoffTeams-001", "Your number of playoff teams is set to {A1}. However, based on playoff matchups, it appears the number of playoff teams in your league is {A2}. Tessellor is auto-setting the number of playoff teams to prevent a crash.",
     "To prevent this warning box from showing up, set the number of playoff teams in the league setup back to {B1} and save it to the server. If your actual number of playoff teams is {A1}, then ask your commissioner to fix your playoff matchup brackets."},
    {"AP-001 CoPilotSetup-001", "This product does not support your timezone, which is {A1} and{A2:not}observing daylight saving time; auto-setting to {A3}.",
     "If you would like this product to support your timezone, please email a support request to {support} with your timezone details ({A1} and{A2:not}observing daylight saving time)."},
    {"STARTUP-006", "The sign-in to your league's site was closed before it was completed, so your league was not loaded.",
     "To load your league, tap it on My Leagues and complete the sign-in when its site asks for it."},
    {"DU-001", "The draft picks in the team rosters you saved on the server don't match the draft board. {A1} has a player, {A2}, who was selected with pick {A3}, but {A4} has that pick.",
     "On the Draft Board, either correct the picks of the rosters you entered in manual mode so that they match the board, and tap Save, or tap Set-up files, then Reset, to drop those rosters and use your league's."},
};

constexpr Row INFORMATION[] = {
    {"PU-001", "{A1} {A2} just released new player projections. To use the latest projections, you need to reload Tessellor. Do you want to reload now?"},
    {"US-001", "You have unsaved changes. Do you want to save them before reloading with new projections?"},
    {"IS-001", "Tessellor measures waiver and trade transactions by how much they improve your team's probability to win the championship. Unfortunately your team no longer has a chance to win the championship. Therefore Tessellor is currently unable to measure the value of waiver and trade transactions."},
    {"AP-001", "The blend percentages are set to their defaults because we have a new projection provider: {A1}."},
    {"AP-002", "The blend percentages are set to their defaults because we have shut off projections from {A1}."},
    {"TF-001", "You are about to offer {A3} the following trade.<BR>You get: {A1}<BR>You give: {A2}"},
    {"WR-001", "Waiver requests submitted successfully."},
    {"WR-002", "You are about to drop {A1} and add {A2}."},
    {"WR-003", "You are about to submit a waiver request."},
    {"MFLSETLINEUPAPI-001", "Lineup submitted successfully."},
    {"MFLSENDTRADEAPI-001", "Trade proposal submitted successfully."},
    {"MFLSETWAIVERAPI-001", "Add/Drop completed successfully."},
    // The maker's notice and the sites' own replies
    {"AP-003 MFLSETLINEUPAPI-002 MFLSENDTRADEAPI-002 RTFSSETLINEUPAPI-001 CBSSETLINEUPAPI-001 CBSSETWAIVERAPI-001 CBSSENDTRADEAPI-001", "{A1}"},
    {"DA-001", "You are about to drop {A1}."},
    {"TD-001", "The league already contains the League Average team. You cannot add another one."},
    {"RM-001", "In pre-draft mode, manually entered team rosters and draft picks are taken as last year's information, which helps you make dynasty and keeper decisions. In draft mode, manually entered team rosters and draft picks are taken as this year's information, and their players show up on your draft board for real and simulated drafts."},
    {"AUTOCYCLE-001", "Auto-Cycle mode completed."},
    {"LeagueWiseAutoCycleReport-001", "No report was found."},
    {"ServerSync-001", "You are about to save your settings to the server with empty rosters. Continuing will cause you to lose any roster data you might have. If this is not what you intend, close Tessellor now and contact customer support at {support}. If you intended your rosters to be empty, tap Continue below."},
};
// clang-format on

} // namespace

std::span<const Row> warnings() {
    return WARNINGS;
}

std::span<const Row> information() {
    return INFORMATION;
}

} // namespace tessellor::catalogue
