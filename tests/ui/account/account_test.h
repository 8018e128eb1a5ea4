/*
 * Puts the account page in front of a signed-in user and offers the steps by which tests work it.
 * Linking a league runs through submitCredentials, findLeague and linkTeam, and each of them
 * expects its own form to be in front already. They let the scheduler settle before they return,
 * so the next step meets the finished state.
 */
#pragma once

#include "local_server/application/database.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "server/account_profile.h"
#include "support/ui/screens_test.h"
#include "ui/shell/popups/dropdown_popup.h"

#include <algorithm>

namespace tessellor {

/// The account page, showing the sample account's leagues.
class AccountTest : public ScreensTest {
protected:
    using Mfl = local::MflStandIn;

    static constexpr auto NEW_EMAIL = "rookie@example.com";
    static constexpr auto NEW_PASSWORD = "first down";

    AccountTest() {
        // The requests of this check are cleared, so that tests count only their own.
        account.checkIfLoggedIn();
        router.clearRequests();
    }

    static LeaguePtr slotOf(const QString& provider) {
        // The account must hold a slot of this provider, because the search result is dereferenced
        // as it is.
        return *std::ranges::find(AccountProfile::leagues(), provider, &League::provider);
    }
    /// The slot as the server holds it.
    League stored(const League& slot) {
        const std::vector<League> leagues = localServer.database().leaguesOf(AccountProfile::accountNum());
        return *std::ranges::find(leagues, slot.leagueId, &League::leagueId);
    }

    void signIn(const QString& email, const QString& password) {
        account.login()->fill({email, password});
        account.login()->login_clickHandler();
        settle();
    }
    void signIn() { signIn(localServer.options().email, localServer.options().password); }
    static void fillIn(RegistrationForm& form, const QString& email = NEW_EMAIL) {
        for (const char* input : {"email", "confirmEmail"})
            form.setProperty(input, email);
        for (const char* input : {"password", "confirmPassword"})
            form.setProperty(input, NEW_PASSWORD);
    }

    // These work on the form in front.

    void submitCredentials(const QString& password = Mfl::PASSWORD) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        auto* form = frontPopup<CredentialsForm>();
        ASSERT_TRUE(form);
        form->setUserName(Mfl::USER);
        form->setPassword(password);
        form->submit();
        settle();
    }
    void findLeague(const QString& leagueId = Mfl::SEASON_LEAGUE_ID) {
        auto* form = frontPopup<LeagueForm>();
        ASSERT_TRUE(form);
        form->editLeagueId(leagueId);
        form->submit();
        settle();
    }
    void linkTeam(int index) {
        auto* form = frontPopup<LeagueForm>();
        ASSERT_TRUE(form);
        form->pickChoice();
        // The index counts from 0, so linkTeam(1) takes the second team in the list.
        frontPopup<DropdownPopup>()->closePopup(index);
        form->submit();
        settle();
    }

    /// Logs off and goes as far as the offer of an account.
    void loadALeagueAsAGuest() {
        // Each step brings up the form that the next one fills in, so the order is fixed.
        homeView().logOff();
        account.startAsGuest(LeagueProvider::MY_FANTASY_LEAGUE);
        submitCredentials();
        findLeague();
        linkTeam(0);
        waitForLeague();
    }

    // Both references point into base class members, which are constructed before them and before
    // the constructor's body uses them.
    local::Router& router = platform.router;
    Account& account = screens.account.account;
};

} // namespace tessellor
