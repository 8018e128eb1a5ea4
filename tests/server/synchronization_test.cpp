/*
 * Checks how a league's set-up goes to the server as a JSON document and comes back. The fixture
 * signs in and works on one live league: deliverLeague() resets it, open() also applies what is
 * stored, save() writes it out, and stored() reads the database directly, without going through
 * the code under test. Which elements are written depends on their marks in the shared `status`,
 * so a test sets a value and also marks it SAVED. A call that is not followed by settle() can
 * still be under way when the next one starts, and several tests depend on that.
 */
#include "local_server/application/database.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "support/server/server_test.h"

#include <set>

namespace tessellor {
namespace {

using Sync = Functions::ServerSynchronization;
using testing::ElementsAre;
using testing::IsEmpty;
namespace Elements = LC_OBJECT_INDEXES;

// Holds an apostrophe, a doubled apostrophe, double quotes, a backslash and a character beyond 16
// bits, each of which an escaping step could lose or double on the way to the document and back.
const QString AWKWARD = R"(O'Neil''s "A" \ 🏈)";

/// The sample account's hand-made slot, holding the default preset as though `site` had delivered it.
class Synchronization : public ServerTest {
protected:
    Synchronization() {
        signIn();
        slot = selectLeagueOf(LeagueProvider::MANUAL);
    }

    // Resets only the live league. The slot and its stored document stay as they are, so a value
    // that differs from the defaults after open() must have come from the document.
    void deliverLeague(const QString& site) {
        league.clear();
        league.setDefaultData();
        league.setLeagueProvider(site);
    }
    void open(const QString& site = LeagueProvider::CBS) {
        deliverLeague(site);
        // Clears the recorded popups and messages, so that a test sees those of this opening
        // alone. `outcomes` belongs to the fixture and keeps growing over several openings unless
        // a test clears it.
        utility.forget();
        Sync::retrieveLeagueSetup();
        settle();
    }
    void save(SaveTrigger trigger = SaveTrigger::Automatic) {
        // Raised by hand because a save that finds nothing new ends as Skipped, as the last one in
        // the test of the login count and the odds does.
        Sync::setNeedToSaveJSON(true);
        Sync::saveLeagueSetup(true, trigger);
        settle();
    }
    void overrideRosterSize(int size) {
        league.setRosterSize(size);
        // The value alone would stay out of the document: it is the SAVED mark that gets it
        // written.
        status.setStatus(Elements::ROSTER_SIZE, LC_Status::SAVED);
    }
    void store(const QString& document) { localServer.database().setLeagueSetup(slot->leagueId, document); }
    // With nothing stored the text is "null", which parses to a JSON null, so stored() works
    // before the first save and finds no key in it.
    QString storedText() { return localServer.database().leagueSetup(slot->leagueId).value_or("null"); }
    Json stored() { return Json::parse(storedText().toStdString()); }
    QStringList popups() const { return utility.calls.filter("Popup"); }
    Json snapshot() {
        // Called for its effect, not its result: it merges positions that share a lineup slot, so
        // both snapshots are taken in the merged state.
        league.usedPositionIDs();
        Json state = Json::parse(league.Export().toStdString());
        state.erase("changed");
        return state;
    }

    void changeEveryElement();

    LeaguePtr slot;
    LC_Status& status = LC_Status::instance();
    std::vector<SaveOutcome> outcomes;
    // Declared after `outcomes`, which its callback fills: members are destroyed in reverse order,
    // so the subscription goes before the vector does.
    Subscription listener = Sync::saveEnded().connect([this](SaveOutcome outcome) { outcomes.push_back(outcome); });
};

void Synchronization::changeEveryElement() {
    league.setRosterState(RosterState::INSEASON);
    league.setNumRegSeasonWeeks(11);
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::VICTORY_POINTS);
    league.setWeeksPerPlayoffMatchup(2);
    league.setNumPlayoffTeams(8);
    league.setNumOfPlayoffGames(7);
    league.setRosterSize(20);
    league.setDraftRounds(19);
    league.setDraftType(DraftType::AUCTION);
    // The rules are replaced as a whole, so the present calendar is handed back in. The test later
    // checks that it is not empty.
    league.setWaiverRules({2, 17, WaiverType::OTHER_WAIVERS, false, 3, league.waiverRules().calendar});
    league.setTradeRules({3, 9});
    league.setVictoryPointRules({{3, 2.5, 1}, 4});
    league.setKeeperRules({true, 2, true, 3, 1, 9});
    league.setIsDynastyLeague(true);
    league.setDynastyThisYearFactor(0.9);
    // A third has no finite decimal form, so it compares equal afterwards only if it is written
    // with enough digits to read back the same double. The 0 below must likewise come back as a
    // value and not as something left out.
    league.setDynastyNextYearFactor(1.0 / 3);
    league.setDynastyThirdYearFactor(0);
    league.setHasSeparateRookieDraft(true);
    league.setIsLineupOrderLocked(true);
    league.setIsZeroBidsAllowed(false);
    league.setIsSeparatePlayerPool(false);

    league.setPositionName(0, AWKWARD);
    // An index one past the last slot adds a slot instead of changing one.
    league.setLineupRequirement(league.numOfLineupSlots(), {3, 9});
    league.setOffPositions({1, 2});
    league.setMaxRosterLimit(3, "2");
    league.setFirstRoundForPosition(13, 12);
    league.setScoringRulePoints(ScoringRule::COACH, 0, {7, -1.5, 0});

    league.removeDivision(2);
    league.setDivisionName(0, AWKWARD);
    // Twelve teams less two leave the ids 0 to 9, so the team added next is number 10, the id that
    // the lines below use.
    league.removeTeam(1);
    league.removeTeam(1);
    league.addTeam({.name = AWKWARD, .divisionID = 1, .draftPicks = {4, 40}, .roster = {{"101", true, 4, 40}}});
    league.getTeam(1)->waiverBiddingBucks = 37;
    league.getTeam(1)->auctionBiddingBucks = 212;
    league.setMyTeamID(10);
    league.setLineup(10, 1, {.playerID = "101", .isStarter = true});
    for (int week = 1; week <= NFL_WEEKS; ++week) {
        // The empty entry sits between two games, so a document that simply dropped it would move
        // the second game up. Two games of three entries are what getNumOfMatchups(17) is expected
        // to count.
        league.setMatchups(week, {Matchup{week % 10, 10}, std::nullopt, Matchup{10, 9}});
        league.setWeeklyResult(week, 10, {.fantasyPoints = 80.5 + week, .winLoss = {1, 0.5}});
    }
}

TEST_F(Synchronization, EverySavableElementSurvives) {
    const std::set<int> neverSaved{Elements::LEAGUE_NAME,       Elements::NFL_WEEK,       Elements::NUM_PLAYOFF_WEEKS,
                                   Elements::LAST_WEEK,         Elements::LINEUP_ORDER,   Elements::TRADE_OFFER,
                                   Elements::LEAGUE_GMT_OFFSET, Elements::USER_GMT_OFFSET};
    open(LeagueProvider::MANUAL);
    changeEveryElement();
    // Runs over every index there is. An element added later is marked SAVED here too, so the test
    // fails until it is either stored and restored or listed in `neverSaved`.
    for (int element = 0; element < Elements::MAX_OBJECT_INDEXES; ++element)
        status.setStatus(element, neverSaved.contains(element) ? LC_Status::DEFAULT : LC_Status::SAVED);
    const Json before = snapshot();
    const LC_Status::Elements statuses = status.elements();
    save();

    league.setWeeksPerPlayoffMatchup(1);
    open(LeagueProvider::MANUAL);

    // The difference is a JSON patch, empty when the two states agree. A failure therefore prints
    // the paths that were lost or altered instead of two whole leagues.
    EXPECT_EQ(Json::diff(before, snapshot()).dump(), "[]");
    EXPECT_EQ(status.elements(), statuses);
    EXPECT_EQ(league.getNumOfMatchups(17), 2);
    EXPECT_EQ(league.getLineup(10, 1).playerID, "101");
    EXPECT_FALSE(league.waiverRules().calendar.empty());
    EXPECT_THAT(utility.messageIDs, IsEmpty());
}

TEST_F(Synchronization, OnlySavedElementsAreWritten) {
    open();
    overrideRosterSize(20);
    // OVERWRITTEN is not SAVED: the element has a mark of its own and must still stay out of the
    // document.
    status.setStatus(Elements::DRAFT_ROUNDS, LC_Status::OVERWRITTEN);
    save();

    EXPECT_EQ(stored()["rosterSize"], 20);
    EXPECT_EQ(stored()["VER"], 1.1);
    EXPECT_FALSE(stored().contains("draftRounds"));
    EXPECT_EQ(Sync::IsDataSavedOnServer(), Sync::SaveState::Verified);
    EXPECT_THAT(outcomes, ElementsAre(SaveOutcome::Saved));
}

TEST_F(Synchronization, MergedPositionsAreMergedOnceHoweverOftenTheyAreRestored) {
    open();
    const int dt = league.getPositionID("DT");
    const int cb = league.getPositionID("CB");
    // One slot that takes all three positions ties them together, and they end up under the id of
    // CB with the joined name "DT+DE+CB".
    league.setLineupRequirement(league.numOfLineupSlots(), {dt, dt + 1, cb});
    league.usedPositionIDs();
    status.setStatus(Elements::POSITIONS, LC_Status::SAVED);
    status.setStatus(Elements::LINEUP_REQUIREMENTS, LC_Status::SAVED);
    save();

    open();
    // Added under the old id after the league is opened, so that usedPositionIDs() has to move the
    // player from DT to CB.
    league.setPlayer("tackle", {.positionID = dt});
    for (int restoring = 0; restoring < 2; ++restoring) {
        league.usedPositionIDs();
        EXPECT_EQ(league.getPositionName(cb), "DT+DE+CB");
        EXPECT_EQ(league.getPlayer("tackle")->positionID, cb);
        // Applies the same document to a league that is already merged. The second pass then fails
        // if the names were joined again or the player was left behind.
        Sync::loadLeagueSetupJSON(storedText());
    }
}

TEST_F(Synchronization, AStoredChoiceOfOnePlayerPoolMergesTheConferencesCopies) {
    deliverLeague(LeagueProvider::RTFSPORTS);
    league.setMultiRostersPerPlayer(true);
    league.setPlayer("8_oos_2", {.name = "Bo (West)", .playerID = "8_oos_2"});

    // The document names the player by the id of the copy, "8_oos_2". Turning separate pools off
    // merges that copy into "8", and the roster entry has to follow, or it would point to a player
    // who is gone.
    Sync::loadLeagueSetupJSON(R"({"isSeparatePlayerPool": false,
                                  "teamsRoster": [{"teamID": 1, "roster": [{"playerID": "8_oos_2"}]}]})");
    EXPECT_EQ(league.getTeamRoster(1).at(0).playerID, "8");
    EXPECT_TRUE(league.getPlayer("8"));
    EXPECT_FALSE(league.getPlayer("8_oos_2"));
}

TEST_F(Synchronization, ADocumentCannotReachBeyondASitesLeague) {
    // Each part mixes usable and unusable entries. With teams 0 to 11, id 12 is one too high and
    // `myTeamID` stays 0. Of the offensive positions only 2 remains, and of the slots only [3], as
    // 900 is no position and the other two hold none. Team 1 is renamed, but no team is made for
    // the ghost.
    store(R"({"VER": 1.1, "myTeamID": 12, "offPositions": [-1, 2, 1e9], "lineupRequirements": [[3, 900], [], "x"],
              "teams": [{"teamID": 1, "name": "Renamed"}, {"teamID": 2000000000, "name": "Ghost"}],
              "teamsRoster": [7, {"teamID": -1, "roster": [{}]}], "lineups": [{"teamID": 99, "lineup": [{}]}]})");
    open();

    EXPECT_EQ(league.numOfTeams(), 12);
    EXPECT_EQ(league.getTeam(1)->name, "Renamed");
    EXPECT_EQ(league.myTeamID(), 0);
    EXPECT_THAT(league.offPositions(), ElementsAre(2));
    EXPECT_THAT(league.lineupRequirements(), ElementsAre(ElementsAre(3)));
}

TEST_F(Synchronization, AnUnreadableDocumentAppliesNothingAndIsNotOverwritten) {
    // The first text is cut off, the second is valid JSON but no object, and the third has a good
    // roster size before a member of the wrong type. That the size stays 18 in the third case
    // shows that nothing is applied ahead of the fault.
    for (const char* text : {R"({"rosterSize": 20, )", "[20]", R"({"rosterSize": 20, "teams": "none"})"}) {
        SCOPED_TRACE(text);
        store(text);
        open();
        save();

        EXPECT_THAT(utility.messageIDs, ElementsAre("SYNC-002"));
        EXPECT_TRUE(Sync::loadFailed());
        EXPECT_FALSE(status.isDefaultSettingsChanged());
        EXPECT_EQ(league.rosterSize(), 18);
        EXPECT_THAT(popups(), IsEmpty());
        EXPECT_EQ(storedText(), text);
    }
}

TEST_F(Synchronization, TheSitesPopupOpensUntilItsQuestionsAreAnswered) {
    utility.reactions["displayCBSPopup"] = utility.reactions["displayMFLPopup"] = [] { Global::setIsPopupOpen(true); };
    // A null pointer means that nothing is stored. Those cases must come first, because the loop
    // stores documents but never removes one.
    const std::vector<std::tuple<const char*, QString, QString>> cases{
        {nullptr, LeagueProvider::CBS, "displayCBSPopup"},
        {nullptr, LeagueProvider::ESPNSS, "displayLeagueSetupPopup"},
        {"null", LeagueProvider::CBS, "displayCBSPopup"},
        {"{}", LeagueProvider::CBS, "displayCBSPopup"},
        {"{}", LeagueProvider::YSS, "displayLeagueSetupPopup"},
        {R"({"VER": 1.1})", LeagueProvider::MY_FANTASY_LEAGUE, "displayMFLPopup"},
        {R"({"SETUP_VERSION": "1.3"})", LeagueProvider::MY_FANTASY_LEAGUE, "displayLeagueSetupPopup"}};
    for (const auto& [document, site, popup] : cases) {
        if (document)
            store(document);
        // The flag is global and the reactions above raise it, so it would carry over from the
        // case before.
        Global::setIsPopupOpen(false);
        open(site);
        EXPECT_THAT(popups(), ElementsAre(popup)) << qPrintable(site) << qPrintable(storedText());
        EXPECT_TRUE(Sync::loadCompleted());
    }
}

TEST_F(Synchronization, AnEmptyStoredRosterStateLeavesTheSitesOwn) {
    store(R"({"VER": 1.1, "rosterState": "", "rosterSize": 20})");
    // open() would reset the league and with it the roster state, so its steps are spelled out
    // here with the change between delivery and retrieval.
    deliverLeague(LeagueProvider::CBS);
    league.setRosterState(RosterState::INSEASON);
    Sync::retrieveLeagueSetup();
    settle();
    EXPECT_EQ(league.rosterState(), RosterState::INSEASON);
    EXPECT_EQ(status.getStatus(Elements::ROSTER_STATE), LC_Status::DEFAULT);
    EXPECT_EQ(league.rosterSize(), 20);
    EXPECT_THAT(popups(), ElementsAre("displayLeagueSetupPopup"));
}

TEST_F(Synchronization, AMockDraftIgnoresItsStoredDocument) {
    slot->subscription = ModeDescriptor::make(SlotKind::MockDraft, "CBS");
    store(R"({"rosterSize": 20})");
    open();
    EXPECT_EQ(league.rosterSize(), 18);
    EXPECT_THAT(popups(), ElementsAre("displayLeagueSetupPopup"));
}

TEST_F(Synchronization, AfterARefusedReadOnlyTheUserMayReplaceTheStoredDocument) {
    store(R"({"draftRounds": 7})");
    // Refuses the read although a document exists. The load still counts as completed, but the
    // league in memory does not reflect what is stored. An automatic save is therefore skipped and
    // the 7 survives, while a save by the user replaces the document.
    platform.router.script(answering(Operations::RETRIEVE_LEAGUE_SETUP, {"ERROR_BUSY"}));
    open();
    EXPECT_TRUE(Sync::loadCompleted());

    save();
    EXPECT_EQ(stored()["draftRounds"], 7);
    save(SaveTrigger::User);
    EXPECT_FALSE(stored().contains("draftRounds"));
    EXPECT_THAT(outcomes, ElementsAre(SaveOutcome::Skipped, SaveOutcome::Saved));
}

TEST_F(Synchronization, OneLeaguesSetUpNeverReachesAnother) {
    open();
    // The league in memory was loaded for `slot`. Saving it now would write it under the newly
    // selected league, so the save has to be skipped.
    AccountProfile::setSelectedLeague(AccountProfile::getLeague(1));
    save();
    EXPECT_THAT(outcomes, ElementsAre(SaveOutcome::Skipped));

    store(R"({"rosterSize": 20})");
    AccountProfile::setSelectedLeague(slot);
    Sync::retrieveLeagueSetup();
    // The league is replaced while the answer is still on its way. The late answer must be
    // dropped, or the roster size would become 20.
    deliverLeague(LeagueProvider::CBS);
    settle();
    EXPECT_EQ(league.rosterSize(), 18);
}

TEST_F(Synchronization, ReopeningALeagueWaitsForItsSave) {
    store("{}");
    open(LeagueProvider::MANUAL);
    overrideRosterSize(20);
    // Not settled on purpose: the load in open() starts while the save is under way. If it
    // overtook the save it would read "{}" and leave the size at 18.
    Sync::saveLeagueSetup();
    open(LeagueProvider::MANUAL);
    EXPECT_EQ(league.rosterSize(), 20);
}

TEST_F(Synchronization, ALaterSaveTakesOverFromOneThatIsBeingChecked) {
    open();
    overrideRosterSize(20);
    Sync::saveLeagueSetup();
    // Lets the first save get partly done, so that the second one meets it under way. The first
    // then ends without an outcome of its own, which is why only one is expected.
    platform.scheduler.advance(100ms);
    overrideRosterSize(21);
    // 20 and 21 take up the same number of characters, so this further element also makes the
    // second document longer than the first.
    status.setStatus(Elements::KEEPER_RULES, LC_Status::SAVED);
    save();

    EXPECT_EQ(stored()["rosterSize"], 21);
    EXPECT_THAT(outcomes, ElementsAre(SaveOutcome::Saved));
}

TEST_F(Synchronization, ASaveThatGoesWrongSaysHow) {
    struct Case {
        local::Script script;
        SaveOutcome outcome;
        QStringList messages;
        int sendings;
    };
    // A read-back that does not match makes the save send again, three sendings in all: two wrong
    // answers end in success at the third, three end in SYNC-003. A refused read-back leaves the
    // save unconfirmed without another sending. A refused save is not repeated, whereas one that
    // fails outright is sent 11 times.
    const std::vector<Case> cases{
        {answering(Operations::RETRIEVE_LEAGUE_SETUP, {"SUCCESS", "{}"}, 2), SaveOutcome::Saved, {}, 3},
        {answering(Operations::RETRIEVE_LEAGUE_SETUP, {"SUCCESS", "{}"}, 3), SaveOutcome::Failed, {"SYNC-003"}, 3},
        {answering(Operations::RETRIEVE_LEAGUE_SETUP, {"ERROR_BUSY"}), SaveOutcome::Unconfirmed, {}, 1},
        {answering(Operations::SAVE_LEAGUE_SETUP, {"ERROR_BUSY"}), SaveOutcome::Failed, {"SRVR-022"}, 1},
        {failing(Operations::SAVE_LEAGUE_SETUP), SaveOutcome::Failed, {"SRVR-022"}, 11}};
    for (const Case& each : cases) {
        open();
        outcomes.clear();
        platform.router.clearRequests();
        platform.router.script(each.script);
        save();

        EXPECT_THAT(outcomes, ElementsAre(each.outcome));
        EXPECT_EQ(utility.messageIDs, each.messages);
        EXPECT_EQ(callsOf(Operations::SAVE_LEAGUE_SETUP), each.sendings);
        if (each.messages.contains("SYNC-003")) {
            // Only the answers are scripted, so the database does hold the full document. The
            // difference reported is its length less the two characters of "{}".
            EXPECT_THAT(utility.errors[0].params, ElementsAre(QString::number(storedText().size() - 2), "smaller"));
            EXPECT_EQ(Sync::IsDataSavedOnServer(), Sync::SaveState::Failed);
        }
    }
}

TEST_F(Synchronization, AShrunkenHandMadeSetUpIsHeldForTheUser) {
    open(LeagueProvider::MANUAL);
    league.setDivisionName(0, AWKWARD);
    status.setStatus(Elements::DIVISION_NAMES, LC_Status::SAVED);
    status.setStatus(Elements::SCORING_RULES, LC_Status::SAVED);
    save();
    // Taking the mark away drops the scoring rules, which make up most of the document, from the
    // next save. The much smaller document is held and the stored one is kept.
    status.setStatus(Elements::SCORING_RULES, LC_Status::DEFAULT);
    save();

    EXPECT_THAT(outcomes, ElementsAre(SaveOutcome::Saved, SaveOutcome::Held));
    EXPECT_TRUE(stored().contains("scoringRules"));
    ASSERT_THAT(utility.messageIDs, ElementsAre("MANUALAPI-001"));
    const RecordingUtility::Report report = utility.errors[0];
    EXPECT_THAT(report.params.at(0).toStdString(), testing::MatchesRegex("9[0-9]\\.[0-9][0-9]"));

    // Does what the report leaves to the user: the first attachment is the held document and the
    // second the league id. Sending them must store the document as it was, with the awkward name
    // intact.
    Server::instance().saveLeagueSetup(report.attachments.at(1).toInt(), report.attachments.at(0)).detach();
    settle();
    EXPECT_FALSE(stored().contains("scoringRules"));
    EXPECT_EQ(stored()["divisionNames"][0].get<QString>(), AWKWARD);
}

TEST_F(Synchronization, AGuestsSaveIsNotReadBack) {
    AccountProfile::clear();
    AccountProfile::setIsGuestUser(true);
    AccountProfile::setSelectedLeague(AccountProfile::guestLeague());
    open();
    save();
    EXPECT_THAT(outcomes, ElementsAre(SaveOutcome::Saved));
    // The one retrieval is that of open(). A read-back after the save would make it two.
    EXPECT_EQ(callsOf(Operations::RETRIEVE_LEAGUE_SETUP), 1);
}

TEST_F(Synchronization, ALoadCountsOneLoginAndRecordsTheOddsOnceTheyAreKnown) {
    store(R"({"loginCount": 4, "firstLoginDate": "then", "winMetrics": [{"week": 5, "winLeague": 0.1}]})");
    open();
    league.setNflWeek(6);
    // Rows are indexed by week. The row after the regular season holds a team's seeds, whose sum
    // without the NaN is 0.25 + 0.25 = 0.5, the `makePlayoffs` expected below, and the last row
    // holds the title odds of 0.125.
    PlayoffTable odds(league.lastWeek() + 2);
    odds[league.numRegSeasonWeeks() + 1] = {{0.25, 0.25, NaN}};
    odds.back() = {{0.125}};
    LeagueDetails::instance().setPlayoffProjections(odds);

    // While the startup calculation runs the odds are not final, so this save goes through but
    // adds no entry for week 6.
    utility.startupCalculationRunning = true;
    save();
    EXPECT_EQ(stored()["winMetrics"].size(), 1U);
    utility.startupCalculationRunning = false;
    for (int again = 0; again < 2; ++again) {
        // The flag is not raised here. The first pass saves because the odds are new, and the
        // second finds nothing new and is skipped. The login count stays 5 through all of them, as
        // it goes up once per load and not per save.
        Sync::saveLeagueSetup();
        settle();
    }

    EXPECT_THAT(outcomes, ElementsAre(SaveOutcome::Saved, SaveOutcome::Saved, SaveOutcome::Skipped));
    EXPECT_EQ(stored()["loginCount"], 5);
    EXPECT_EQ(stored()["firstLoginDate"], "then");
    EXPECT_EQ(stored()["winMetrics"][1],
              Json::parse(R"({"week":6,"winLeague":0.125,"makePlayoffs":0.5,"loginCount":5})"));
}

TEST_F(Synchronization, OthersKeepTheirOwnKeysInTheDocument) {
    Json seen;
    const Subscription reader = Sync::documentApplied().connect([&](const Json& document) { seen = document; });
    const Subscription writer = Sync::documentBuilt().connect([](Json& document) { document["report"] = 1; });
    store(R"({"order": 2})");
    open();
    save();
    EXPECT_EQ(seen["order"], 2);
    EXPECT_EQ(stored()["report"], 1);
    // Keys that the set-up does not know are passed to the listeners on loading but not carried
    // over. Whoever owns one has to write it again each time a document is built.
    EXPECT_FALSE(stored().contains("order"));
}

TEST_F(Synchronization, ASetUpFileHoldsWhatWouldGoToTheServer) {
    loadGlobals();
    open(LeagueProvider::MANUAL);
    league.setLeagueName("../A:B");
    league.getTeam(0)->name = "Ann's";
    status.setStatus(Elements::TEAMS_GENERAL, LC_Status::SAVED);
    const QString path = platform.home.filePath("setup");
    // No path stands for a dialog that the user closes, which ends the save as Cancelled.
    for (const std::optional<QString>& choice : {std::optional<QString>(), std::optional(path)}) {
        platform.desktop.chosenPath = choice;
        Sync::setNeedToSaveJSON(true);
        // With false the set-up goes to a file, after an alert that has to be closed with OK. No
        // save request may reach the server.
        Sync::saveLeagueSetup(false);
        utility.alerts.back().onClose(Alert::OK);
        settle();
    }

    EXPECT_THAT(outcomes, ElementsAre(SaveOutcome::Cancelled, SaveOutcome::Saved));
    // The slash and the colon of the league's name become underscores, so the proposed name cannot
    // lead into another folder. The dots stay.
    EXPECT_THAT(platform.desktop.proposedName.toStdString(),
                testing::MatchesRegex(R"(LeagueSetup - \.\._A_B - Ann's - 101216_[0-9]{4}\.JSON)"));
    EXPECT_TRUE(zlibUncompress(readFile(path).value()).value().contains("Ann''s"));
    EXPECT_EQ(callsOf(Operations::SAVE_LEAGUE_SETUP), 0);
}

} // namespace
} // namespace tessellor
