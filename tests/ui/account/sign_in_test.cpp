/*
 * Tests signing in, registering and the guest's visit, from the input rules up to moving a guest's
 * league to a new account. The rules are tested alone, the rest through the account page with
 * scripted server answers. Most of the tests on the page log off first, because the fixture starts
 * signed in. What a failure or a change of user leaves behind matters as much as the message
 * shown.
 */
#include "account_test.h"
#include "league/services/cookie.h"
#include "messages/message_text.h"
#include "platform/secret_store.h"
#include "ui/account/sign_in/remembered_user.h"
#include "ui/account/sign_in/sign_in_rules.h"

namespace tessellor {
namespace {

using SignInTest = AccountTest;

TEST(SignInRules, AnAddressMustFitThePatternFromEndToEnd) {
    for (const char* email : {"a@b.cd", "A.b_c%d+e-9@x-y.z.INFO"})
        EXPECT_TRUE(isEmailAddress(email)) << email;
    // One letter after the last dot is too short and six are too long, while the four of INFO
    // pass. The newline has its own case because a pattern's $ can also match just before a final
    // one.
    for (const char* email : {"", "a@b.c", "a@b.museum", "a@bcd", "a b@c.de", "a@b.cd ", "a@b.cd\n", "é@b.cd"})
        EXPECT_FALSE(isEmailAddress(email)) << email;
}

TEST(SignInRules, ARegistrationIsToldItsFirstFault) {
    // The inputs are address, its confirmation, password and its confirmation. The early cases
    // have several faults at once, which fixes the order of the checks. The addresses are compared
    // with regard to case, and six blanks are long enough for a password.
    const std::pair<RegistrationInput, const char*> cases[] = {
        {{"", "x", "", "x"}, "Enter a valid email address."},
        {{"a@b", "x", "", "x"}, "Your email address appears to be invalid."},
        {{"a@b.cd", "A@b.cd", "", "x"}, "Confirmation email address doesn't match."},
        {{"a@b.cd", "a@b.cd", "12345", "12345"}, "Your password must be at least six characters."},
        {{"a@b.cd", "a@b.cd", "123456", "123457"}, "Confirmation password doesn't match."},
        {{"a@b.cd", "a@b.cd", "      ", "      "}, ""},
    };
    for (const auto& [input, fault] : cases)
        EXPECT_EQ(input.firstFault(), fault);
}

TEST_F(SignInTest, EachRefusalHasItsMessage) {
    homeView().logOff();
    const QString email = localServer.options().email;
    // Each call is a full attempt to sign in, which must leave the user signed out, and gives back
    // the form's message.
    const auto messageAfter = [&](const QString& user, const QString& password) {
        signIn(user, password);
        EXPECT_FALSE(AccountProfile::isSignedIn());
        return account.login()->msg()->text();
    };
    EXPECT_EQ(messageAfter("nobody", "short"), "Please enter a valid email address.");
    EXPECT_EQ(messageAfter(email, "short"), "Please enter a valid password (min 6 characters).");
    // Both inputs were refused by the form itself, the second because "short" has five characters,
    // so nothing was sent.
    EXPECT_EQ(callsOf(Operations::LOGIN), 0);
    EXPECT_EQ(messageAfter(NEW_EMAIL, NEW_PASSWORD), "The email address you entered does not exist in our database.");
    router.script(answering(Operations::LOGIN, {"WARNING_ANYTHING"}));
    EXPECT_EQ(messageAfter(email, NEW_PASSWORD), "Server Error. Please retry.");
    EXPECT_FALSE(rememberedUser());

    // A bare success without the account's data still fails the sign-in. The user is remembered
    // all the same, since the server took the credentials.
    router.script(answering(Operations::LOGIN, {ServerStatus::SUCCESS}));
    EXPECT_EQ(messageAfter(email, NEW_PASSWORD), "Server communication failure. Please retry.");
    EXPECT_TRUE(rememberedUser());
}

TEST_F(SignInTest, TheUserWhoWasSentIsRememberedAndThePasswordOnlyAsASecret) {
    homeView().logOff();
    EXPECT_EQ(account.face(), Account::Guest);
    const Credentials user{localServer.options().email, localServer.options().password};
    account.login()->fill(user);
    account.login()->login_clickHandler();
    // The fields change while the request is open. The user who gets signed in and remembered must
    // be the one who was sent.
    account.login()->fill({"typed@meanwhile.com", "something else"});
    settle();
    EXPECT_EQ(AccountProfile::userID(), user.user);
    EXPECT_TRUE(account.header().showsLogins);
    // The cookie may name the user but must not hold the password, which belongs in the secret
    // store.
    EXPECT_FALSE(writeJson(Cookie::instance().getCokkies(Cookie::QRW_USER)).contains(user.password.toUtf8()));

    // As at a start, when the keyring answers only after the form is shown.
    SecretStore::instance().remove(user.user);
    homeView().logOff();
    // The first log-off led to the guest's face. Now a user is remembered, so the sign-in form
    // comes up with the address filled in.
    EXPECT_EQ(account.face(), Account::SignIn);
    EXPECT_FALSE(account.header().showsLogins);
    EXPECT_EQ(account.login()->property("email"), user.user);
    SecretStore::instance().put(user.user, user.password);
    // Putting the secret back is followed by the store's notice, upon which the open form takes
    // over the password.
    SecretStore::instance().restored();
    EXPECT_EQ(account.login()->property("password"), user.password);
}

TEST_F(SignInTest, ARegistrationCanBeTriedAgainAfterAnyFailure) {
    homeView().logOff();
    account.showRegistration();
    RegistrationForm& form = *account.registration();
    // The form has to be busy between sending and the answer, and free again after it, whether the
    // attempt succeeded or not.
    const auto create = [&] {
        form.create();
        EXPECT_TRUE(form.isBusy());
        settle();
        EXPECT_FALSE(form.isBusy());
    };

    // The sample account's own address is taken, so the server refuses it.
    fillIn(form, localServer.options().email);
    create();
    EXPECT_TRUE(form.msg()->text().contains("already in use"));

    fillIn(form);
    router.script(failing(Operations::REGISTER));
    create();
    EXPECT_EQ(Msg::instance().msgID(), "SRVR-013");

    router.clearScripts();
    // The same form goes through without being filled in again, so the failure has kept its input.
    create();
    EXPECT_EQ(account.face(), Account::MyLeagues);
    EXPECT_EQ(form.property("password"), "");
    EXPECT_FALSE(rememberedUser());
}

TEST_F(SignInTest, SigningInEndsTheGuestsVisit) {
    loadALeagueAsAGuest();
    EXPECT_TRUE(screens.account.registrationPopup.isOpen());
    // The guest turns from the offered registration to the login form, so the popup has to close
    // and the guest's league has to go.
    account.getLoginForm();
    signIn();

    EXPECT_FALSE(AccountProfile::isGuestUser());
    EXPECT_EQ(AccountProfile::selectedLeague(), nullptr);
    EXPECT_EQ(league.numOfTeams(), 0);
    EXPECT_EQ(PopupStack::instance().top(), nullptr);
    EXPECT_EQ(homeView().opacity(), 1);

    account.addLeague();
    settle();
    EXPECT_TRUE(frontPopup<ProviderSelection>()) << "the guest's site was chosen for the account";
}

TEST_F(SignInTest, AGuestWhoRegistersOnThePageIsTakenBackToTheSiteOnce) {
    homeView().logOff();
    account.startAsGuest(LeagueProvider::MY_FANTASY_LEAGUE);
    // The guest picks a site but registers before signing in to it. The site is kept through the
    // registration, and its login form then comes up unasked.
    account.showRegistration();
    fillIn(*account.registration());
    account.registration()->create();
    settle();
    EXPECT_FALSE(AccountProfile::isGuestUser());
    EXPECT_EQ(AccountProfile::leaguesAllowed(), 1);
    submitCredentials();
    findLeague();
    linkTeam(0);
    waitForLeague();
    EXPECT_EQ(stored(*AccountProfile::getLeague(0)).provider, LeagueProvider::MY_FANTASY_LEAGUE);

    // The kept site is used up by now, so a second league asks for the provider again.
    account.addLeague();
    settle();
    EXPECT_TRUE(frontPopup<ProviderSelection>());
}

TEST_F(SignInTest, AFailedMoveOfTheGuestsLeagueGoesOnFromWhereItFailed) {
    loadALeagueAsAGuest();
    // A copy, because the guest's slot is compared after the move has ended the guest's visit.
    const League guestSlot = *AccountProfile::guestLeague();
    RegistrationPopupForm& popup = screens.account.registrationPopup;
    fillIn(*popup.form());
    router.clearRequests();
    router.script(answering(Operations::UPDATE_SUBSCRIPTION_TYPE, {"WARNING_BUSY"}));
    router.script(answering(Operations::SET_LEAGUE, {"WARNING_BUSY"}));

    // The first attempt registers and fails at the subscription; the second gets past that and
    // fails at the league; the third finishes. That makes one registration and two subscription
    // calls, so no finished step is repeated.
    for (int attempt = 0; attempt < 2; ++attempt) {
        popup.create();
        settle();
        EXPECT_EQ(popup.form()->msg()->text(), "Server Error. Please retry.");
    }
    popup.create();
    settle();

    EXPECT_FALSE(popup.isOpen() || AccountProfile::isGuestUser());
    EXPECT_EQ(callsOf(Operations::REGISTER), 1);
    EXPECT_EQ(callsOf(Operations::UPDATE_SUBSCRIPTION_TYPE), 2);
    const League moved = stored(*AccountProfile::selectedLeague());
    EXPECT_EQ(moved.accountNum, guestSlot.accountNum);
    EXPECT_EQ(moved.subscription, guestSlot.subscription);
    EXPECT_EQ(AccountProfile::loadProductType(), guestSlot.subscription);
    EXPECT_EQ(AccountProfile::urlTag().host(), "");
}

TEST_F(SignInTest, CancellingTheOfferOfAnAccountGivesThePagesBack) {
    loadALeagueAsAGuest();
    // Declining closes the popup and shows the pages in full again, and the user stays a guest.
    screens.account.registrationPopup.dismiss();
    EXPECT_EQ(PopupStack::instance().top(), nullptr);
    EXPECT_EQ(homeView().opacity(), 1);
    EXPECT_TRUE(AccountProfile::isGuestUser());
}

TEST_F(SignInTest, AGuestStartAsksAgainForSportDataThatFailed) {
    homeView().logOff();
    router.script(failing(Operations::RETRIEVE_SPORT_INFO));
    // The sport data fails here, and once more when the guest start asks for it, which ends that
    // start with a message.
    Global::retrieveSportInfo();
    settle();
    account.startAsGuest(LeagueProvider::MY_FANTASY_LEAGUE);
    settle();
    EXPECT_EQ(Msg::instance().msgID(), "SRVR-033");
    EXPECT_EQ(account.property("awaitedSite"), "");

    router.clearScripts();
    // With the fault gone, the same call fetches the data and goes on to the site's login form.
    account.startAsGuest(LeagueProvider::MY_FANTASY_LEAGUE);
    settle();
    EXPECT_TRUE(frontPopup<CredentialsForm>());
}

} // namespace
} // namespace tessellor
