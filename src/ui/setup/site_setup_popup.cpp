/*
 * Drives the popup in which the user checks a site's league settings; a `SiteSetup` decides what
 * is asked and what closing stores. Edits go straight into the shared `LeagueConfiguration` and
 * are marked under their element, whose status gives the field its colour. Only the playoff input
 * is also held here, because its 0 is stored as 1. It is computed in `display()` and again after
 * each load, and `closeDialog()` settles the roster state before it saves.
 */
#include "ui/setup/site_setup_popup.h"

#include "league/calendar/week.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "sites/mfl/client.h"
#include "ui/shell/popups/dropdown_popup.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tessellor {

using namespace LC_OBJECT_INDEXES;

namespace {

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

bool hasOnlyOneRosterState() {
    return RosterState::LEGAL_VALUES().size() == 1;
}

/// The league's roster state, or the first legal one in place of a state that the user may not choose.
QString legalRosterState() {
    // With no legal states at all, `value(0)` gives an empty string where `first()` would fail.
    const QStringList& legal = RosterState::LEGAL_VALUES();
    return legal.contains(league().rosterState()) ? league().rosterState() : legal.value(0);
}

} // namespace

PlayoffTeams PlayoffTeams::of(const LeagueConfiguration& league) {
    // Each week after the regular season halves the field, so three weeks left allow 1 << 3 = 8
    // teams, and a league of 6 lowers that to 6. A negative week count is taken as 0. More regular
    // weeks than `NFL_WEEKS` give 0, since a shift by a negative number is undefined.
    const int rounds = NFL_WEEKS - std::max(league.numRegSeasonWeeks(), 0);
    PlayoffTeams input{league.numPlayoffTeams(), rounds < 0 ? 0 : 1 << rounds};
    // One team is no playoff, so a stored 1 is shown as 0. With no weeks left the maximum is 1 <<
    // 0 = 1, which becomes 0 too, so that the input does not offer a single team.
    if (input.value <= 1) {
        input.value = 0;
        if (input.maximum == 1)
            input.maximum = 0;
    }
    input.maximum = std::min(input.maximum, league.numOfTeams());
    return input;
}

SiteSetupPopup::SiteSetupPopup(const SiteSetup& site) : SetupPopup("Setup/SiteSetupView", site.page), _site(site) {
    // A load can change the weeks, the teams and the playoff count, and the held input would
    // otherwise keep the old figures.
    connect(saveBar(), &Components::ServerSynchronization::loaded, this,
            [this] { _playoffTeams = PlayoffTeams::of(league()); });
}

void SiteSetupPopup::display() {
    _playoffTeams = PlayoffTeams::of(league());
    // A single legal state leaves nothing to choose, so it is taken at once, whatever the league
    // had.
    if (hasOnlyOneRosterState())
        updateRosterState(RosterState::LEGAL_VALUES().first());
    else if (_site.storesRosterState)
        league().setRosterState(legalRosterState()); // What the popup shows it stores, so it shows one to keep.
    show();
}

void SiteSetupPopup::closeDialog() {
    const bool hasSitesRosters = LC_Status::instance().getStatus(TEAMS_ROSTER) == LC_Status::DEFAULT;
    // Tested before the roster state is settled below, which may replace `PREVIOUS` and so hide
    // that the draft is still to come.
    if (_site.usesLastYearsDraft && rosterState() == RosterState::PREVIOUS && hasSitesRosters)
        MyFantasyLeague::instance().setLastYearsDraftBoard();
    // The run goes on only in a legal state, and would open a second popup to ask for one: a state that may not be
    // chosen (a league before its draft) becomes the first that may, and is stored.
    if (_site.storesRosterState || !RosterState::LEGAL_VALUES().contains(rosterState()))
        updateRosterState(legalRosterState());
    // Comes last, so that the state settled above is in place when the save starts.
    closeAndSave();
}

void SiteSetupPopup::pickRosterState() {
    DropdownPopup::choose("Select Roster State", RosterState::LEGAL_VALUES(), rosterState(),
                          [this](const DropdownPopup::Choice& choice) { updateRosterState(choice.text); });
}

void SiteSetupPopup::pickLeagueType() {
    DropdownPopup::choose("Select League Type", LeagueType::LEGAL_VALUES(), leagueType(),
                          [this](const DropdownPopup::Choice& choice) { leagueType_changeHandler(choice.text); });
}

void SiteSetupPopup::leagueType_changeHandler(const QString& type) {
    // The keeper rules are replaced only in this branch. The other one leaves them alone and sets
    // both flags, so going from dynasty to redraft ends with both false.
    if (type == LeagueType::KEEPER) {
        league().setDefaultKeeperRules();
    } else {
        league().setIsKeeperLeague(false);
        league().setIsDynastyLeague(type == LeagueType::DYNASTY);
    }
    // The type rests on the flags and the rules together, so both elements are marked whichever
    // type was picked.
    markEdited(IS_DYNASTY_LEAGUE);
    markEdited(KEEPER_RULES);
}

// Changes one rule by copying the whole set, writing through the member pointer and storing the
// copy, so the other rules keep their values. `updateNumPlayersKept(3)` thus sets only
// `maxNumberOfKeepers`, but marks `KEEPER_RULES`, the one status that all the rules share.
template <class Value>
void SiteSetupPopup::updateKeeperRule(Value KeeperRules::*rule, Value value) {
    KeeperRules rules = league().keeperRules();
    rules.*rule = value;
    league().setKeeperRules(rules);
    markEdited(KEEPER_RULES);
}

void SiteSetupPopup::updateNumPlayersKept(int count) {
    updateKeeperRule(&KeeperRules::maxNumberOfKeepers, count);
}

void SiteSetupPopup::updateIsHybrid(bool isHybrid) {
    updateKeeperRule(&KeeperRules::isHybridLeague, isHybrid);
}

void SiteSetupPopup::updateEarliestRoundAllowed(int round) {
    updateKeeperRule(&KeeperRules::earliestRound, round);
}

void SiteSetupPopup::updateRoundsEarlierToKeep(int rounds) {
    updateKeeperRule(&KeeperRules::roundPenalty, rounds);
}

void SiteSetupPopup::updateRoundToKeepFreeAgent(int round) {
    updateKeeperRule(&KeeperRules::roundUFA, round);
}

void SiteSetupPopup::updateNumPlayoffTeams(int count) {
    // The input keeps the 0 that the user chose, while the league gets at least 1.
    // `PlayoffTeams::of()` turns that 1 back into 0 the next time it reads the league.
    _playoffTeams.value = count;
    league().setNumPlayoffTeams(std::max(count, 1));
    markEdited(NUM_PLAYOFF_TEAMS);
}

bool SiteSetupPopup::asksRosterState() const {
    return !_site.hidesOnlyRosterState || !hasOnlyOneRosterState();
}

QString SiteSetupPopup::leagueType() {
    return league().leagueType();
}

QVariantMap SiteSetupPopup::keeperRules() {
    const KeeperRules rules = league().keeperRules();
    return {{"numPlayersKept", rules.maxNumberOfKeepers},
            {"isHybrid", rules.isHybridLeague},
            {"earliestRoundAllowed", rules.earliestRound},
            {"roundsEarlierToKeep", rules.roundPenalty},
            {"roundToKeepFreeAgent", rules.roundUFA}};
}

QString SiteSetupPopup::colorLegend() const {
    // The keeper rules count as shown for every site; the other two only when this popup asks for
    // them.
    std::vector<int> shown{KEEPER_RULES};
    if (asksRosterState())
        shown.push_back(ROSTER_STATE);
    if (asksPlayoffTeams())
        shown.push_back(NUM_PLAYOFF_TEAMS);
    // In the order of the codes, by the palette's colours.
    const std::pair<LC_Status::Code, const char*> meanings[] = {
        {LC_Status::FROM_SITE, "green is as the site says"},
        {LC_Status::FROM_DEFAULT, "grey is Tessellor's own default for what the site does not say"},
        {LC_Status::SITE_OVERRIDDEN, "red is your change of the site's value"},
        {LC_Status::DEFAULT_OVERRIDDEN, "olive is your change of Tessellor's default"},
    };
    QStringList parts;
    for (const auto& [code, meaning] : meanings) {
        // Testing each meaning against all the shown fields names a colour once, even when several
        // fields have it.
        if (std::ranges::any_of(shown, [&](int element) { return LC_Status::instance().getCode(element) == code; }))
            parts.push_back(meaning);
    }
    if (parts.isEmpty())
        return "Please check these.";
    // The last part is taken off to go behind "and": three parts read "a, b and c", two "a and b",
    // and one stands alone.
    const QString last = parts.takeLast();
    const QString list = parts.isEmpty() ? last : parts.join(", ") + " and " + last;
    return QString("Please check these. A field's colour tells where its value comes from: %1.").arg(list);
}

QVariantMap SiteSetupPopup::colors() {
    return {{"rosterState", colorOf(ROSTER_STATE)},
            {"keeperRules", colorOf(KEEPER_RULES)},
            {"numPlayoffTeams", colorOf(NUM_PLAYOFF_TEAMS)}};
}

} // namespace tessellor
