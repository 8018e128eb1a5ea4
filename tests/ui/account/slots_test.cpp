/*
 * Checks what the account page does when league slots are listed, opened, added and emptied. The
 * tests call the page's own entry points, let simulated time run through settle or waitForLeague,
 * and then compare the slot in memory with the copy read back through stored and with the requests
 * the router has counted. Refusals are scripted answers, and a script has to be in place before
 * the tap whose request it answers.
 */
#include "account_test.h"
#include "ui/account/page/league_info_row.h"

namespace tessellor {
namespace {

class SlotsTest : public AccountTest {
protected:
    // Returns once the load has ended and what follows it has settled, so a test can go on to
    // expect a filled league.
    void open(const LeaguePtr& slot) {
        account.openSlot(slot->leagueId);
        waitForLeague();
        settle();
    }
    // The call to reenterSlot merely raises the question; the slot is emptied after YES. This
    // suits slots that do ask, since a slot without a league opens no alert to press.
    void confirmReenter(const LeaguePtr& slot) {
        account.reenterSlot(slot->leagueId);
        AlertBox::instance().press(Alert::YES);
        settle();
    }

    const LeaguePtr mfl = slotOf(LeagueProvider::MY_FANTASY_LEAGUE);
};

// The title is what stands before the first colon and the detail what follows the last, so the B
// of "A:B:C" is dropped. Without a colon the whole name is the title and the detail stays empty.
// An empty name brings the texts of an empty slot, while the combined field keeps its "X:" prefix.
TEST_F(SlotsTest, ARowSplitsTheNameAtItsFirstAndLastColon) {
    const auto rowFor = [](const QString& name, const QString& provider, const char* code) {
        const QVariantMap row = leagueInfoRow(
            {.name = name, .provider = provider, .subscription = ModeDescriptor::make(SlotKind::Ordinary, code)},
            false);
        return row["leagueProviderAndName"].toString() + '|' + row["title"].toString() + '|' + row["detail"].toString();
    };
    EXPECT_EQ(rowFor("A:B:C", "Yahoo", "Yahoo"), "YAHOO:A|A|C");
    EXPECT_EQ(rowFor("Whole", "CBS", "CBS"), "CBS:Whole|Whole|");
    EXPECT_EQ(rowFor("", "X", "X"), "X:|Empty slot|Tap to link a league");
}

// Two slots are added but the count grows by one: the mock draft is left out and the RTFS slot is
// listed. Being listed does not make it openable, as the tap neither starts a load nor selects it.
TEST_F(SlotsTest, MockDraftsAreNotListedAndOtherSitesAreNotOpened) {
    const int listed = account.leagueInfoRows()->count();
    addSlot(SiteCode::CBS, "room", SlotKind::MockDraft);
    const LeaguePtr rtfs = addSlot(SiteCode::RTFS, "1:2");
    rtfs->name = "League:Team";
    account.updateUI();
    EXPECT_EQ(account.leagueInfoRows()->count(), listed + 1);

    account.openSlot(rtfs->leagueId);
    EXPECT_FALSE(StartUp::runningCalculations());
    EXPECT_NE(AccountProfile::selectedLeague(), rtfs);
}

TEST_F(SlotsTest, NothingTakesTapsWhileALeagueLoads) {
    account.openSlot(mfl->leagueId);
    account.addLeague();
    account.addTradeEvaluationLeague();
    account.openSlot(slotOf(LeagueProvider::MANUAL)->leagueId);
    account.reenterSlot(mfl->leagueId);
    // Checked before the load ends: reenterSlot would have raised its question at once, so a
    // closed alert shows that the tap was dropped and not put off.
    EXPECT_FALSE(AlertBox::instance().isOpen());
    waitForLeague();

    EXPECT_EQ(callsOf(Operations::ADD_NEW_LEAGUE), 0);
    EXPECT_EQ(AccountProfile::selectedLeague(), mfl);
}

// Logs off 0, 350, 700 and so on milliseconds into a load, until a round finds the load over or a
// popup open. That last round still logs off, so the moment just after a load is covered too.
TEST_F(SlotsTest, NothingFollowsALogOffAtAnyMomentOfALoad) {
    bool wasLoading = true;
    for (Millis delay{0}; wasLoading; delay += 350ms) {
        account.openSlot(mfl->leagueId);
        platform.scheduler.advance(delay);
        // Read before logging off, because logging off ends the calculations and the loop would
        // stop after its first round.
        wasLoading = StartUp::runningCalculations() && !Global::IsPopupOpen();
        homeView().logOff();
        // What was sent before may still arrive.
        platform.scheduler.advance(50ms);
        // Forgets the traffic up to this point, so that the count below holds just what was sent
        // after the log-off.
        router.clearRequests();
        settle();

        ASSERT_EQ(router.count(), 0) << delay.count();
        ASSERT_EQ(PopupStack::instance().top(), nullptr) << delay.count();
        ASSERT_EQ(homeView().getCurrentPage(), PageNumber::Account) << delay.count();
        // The next round opens the slot again and needs a signed-in account for it.
        signIn();
    }
    EXPECT_TRUE(storedSetup(*mfl).is_null());
}

TEST_F(SlotsTest, ANamedSlotWithoutAnAccountTextIsOnlySetUp) {
    // The name is kept on purpose: a name alone must not be taken for a linked league, so the tap
    // leads to the form instead of a load.
    mfl->accountNum.clear();
    account.openSlot(mfl->leagueId);
    EXPECT_TRUE(frontPopup<LeagueForm>());
    EXPECT_FALSE(StartUp::runningCalculations());
}

TEST_F(SlotsTest, TurningToAnotherSlotEndsTheLoadedLeague) {
    open(mfl);
    account.addTradeEvaluationLeague();
    settle();
    EXPECT_EQ(AccountProfile::selectedLeague()->kind(), SlotKind::TradeEvaluation);
    // The new slot has no league to load, so nothing would overwrite the old teams; they have to
    // be cleared by the change of slot itself.
    EXPECT_EQ(league.numOfTeams(), 0);
}

TEST_F(SlotsTest, OnlyTheSiteThatTheServerStoredIsRecorded) {
    account.addLeague();
    settle();
    const LeaguePtr slot = AccountProfile::selectedLeague();
    ProviderSelection& dialog = ProviderSelection::instance();

    // The script serves one answer. The first choice is refused and leaves the dialog open with no
    // site recorded, while the later choice gets the server's normal answer.
    router.script(answering(Operations::UPDATE_SUBSCRIPTION_TYPE, {"WARNING_BUSY"}));
    dialog.choose(LeagueProvider::CBS);
    settle();
    EXPECT_TRUE(dialog.isOpen());
    EXPECT_EQ(AccountProfile::getProvider(slot->subscription), SiteCode::NOT_CHOSEN);

    dialog.choose(LeagueProvider::MY_FANTASY_LEAGUE);
    // Made without settling in between, while the first choice is still on its way. It has to be
    // ignored, or the slot would end up with MANUAL.
    dialog.choose(LeagueProvider::MANUAL);
    settle();
    EXPECT_EQ(slot->provider, LeagueProvider::MY_FANTASY_LEAGUE);
    EXPECT_EQ(stored(*slot).subscription, slot->subscription);
    EXPECT_TRUE(frontPopup<LeagueForm>());
}

TEST_F(SlotsTest, ALeagueThatTheServerRefusesIsNeitherLinkedNorLoaded) {
    account.addLeague();
    settle();
    const LeaguePtr slot = AccountProfile::selectedLeague();
    ProviderSelection::instance().choose(LeagueProvider::MY_FANTASY_LEAGUE);
    settle();
    findLeague();

    router.script(answering(Operations::SET_LEAGUE, {"WARNING_FULL"}));
    linkTeam(0);
    EXPECT_TRUE(AlertBox::instance().message().contains("WARNING_FULL"));
    EXPECT_EQ(league.numOfTeams(), 0);
    // Joined, the two texts are empty only if both are.
    EXPECT_EQ(slot->name + slot->accountNum, "");
    // The site was accepted earlier and stays chosen, so the row asks to finish linking and does
    // not call the slot empty.
    EXPECT_EQ(leagueInfoRow(*slot, true)["detail"], "Tap to finish linking · Team rating");
    EXPECT_EQ(stored(*slot).name, "");
}

TEST_F(SlotsTest, ReenteringEmptiesTheSlotAndAsksForASite) {
    open(mfl);
    account.reenterSlot(mfl->leagueId);
    EXPECT_TRUE(AlertBox::instance().message().endsWith("You currently have 3 re-enters remaining."));
    AlertBox::instance().press(Alert::NO);
    settle();
    EXPECT_EQ(callsOf(Operations::RESET_LEAGUE), 0);

    // Answering NO above cost nothing, so this first confirmed re-enter takes the allowance from 3
    // to 2, in memory as well as in the stored copy.
    confirmReenter(mfl);
    EXPECT_TRUE(frontPopup<ProviderSelection>());
    EXPECT_EQ(league.numOfTeams(), 0);
    for (const League& slot : {*mfl, stored(*mfl)}) {
        EXPECT_EQ(slot.name + slot.accountNum, "");
        EXPECT_EQ(slot.deletesAllowed, 2);
        EXPECT_EQ(ModeDescriptor::siteCode(slot.subscription), SiteCode::NOT_CHOSEN);
    }
}

TEST_F(SlotsTest, ARefusedReenterLeavesTheSlotWhole) {
    const QString before = mfl->Export();
    router.script(answering(Operations::RESET_LEAGUE, {"WARNING_BUSY"}));
    confirmReenter(mfl);
    // Export is compared as a whole, so a change to any exported field would show, not just a lost
    // name.
    EXPECT_EQ(mfl->Export(), before);
    EXPECT_EQ(stored(*mfl).subscription, mfl->subscription);
}

TEST_F(SlotsTest, ATeamRatingSlotAsksTooAndIsEmptiedAtNoCost) {
    const LeaguePtr slot = addSlot(SiteCode::MFL, mfl->accountNum, SlotKind::TeamRating);
    // Even with a single re-enter left, the question for this kind of slot mentions no remaining
    // number, and the stored allowance ends at the maximum.
    slot->deletesAllowed = 1;
    account.reenterSlot(slot->leagueId);
    EXPECT_EQ(AlertBox::instance().message(), "Confirm to empty this slot: what it holds of League is deleted, and "
                                              "you can link another league to it.");
    AlertBox::instance().press(Alert::NO);
    settle();
    EXPECT_EQ(stored(*slot).accountNum, mfl->accountNum);

    confirmReenter(slot);
    EXPECT_EQ(stored(*slot).accountNum, "");
    EXPECT_EQ(stored(*slot).deletesAllowed, MAX_DELETES_ALLOWED);
}

// The slot has a site but neither name nor account text, so there is nothing to delete: no
// question, no RESET_LEAGUE and no re-enter used up. The site is still cleared in both copies, and
// the site dialog does not open by itself.
TEST_F(SlotsTest, TheBinOfASlotWithoutALeagueOnlyGivesItsSiteBack) {
    const LeaguePtr slot = addSlot(SiteCode::CBS, "", SlotKind::TradeEvaluation);
    slot->name.clear();
    account.reenterSlot(slot->leagueId);
    settle();
    EXPECT_FALSE(AlertBox::instance().isOpen());
    EXPECT_EQ(callsOf(Operations::RESET_LEAGUE), 0);
    for (const League& each : {*slot, stored(*slot)}) {
        EXPECT_EQ(ModeDescriptor::siteCode(each.subscription), SiteCode::NOT_CHOSEN);
        EXPECT_EQ(each.deletesAllowed, MAX_DELETES_ALLOWED);
    }
    EXPECT_FALSE(ProviderSelection::instance().isOpen());

    // Now unused, it is what the next add of its kind takes.
    account.addTradeEvaluationLeague();
    settle();
    EXPECT_EQ(callsOf(Operations::ADD_NEW_LEAGUE), 0);
    EXPECT_EQ(AccountProfile::selectedLeague(), slot);
    EXPECT_TRUE(ProviderSelection::instance().isOpen());
}

} // namespace
} // namespace tessellor
