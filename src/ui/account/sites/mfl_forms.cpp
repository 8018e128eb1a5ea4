#include "ui/account/sites/mfl_forms.h"

#include "league/setup/enumerations.h"
#include "server/account_profile.h"
#include "sites/mfl/mfl_services.h"
#include "ui/shell/shell_links.h"

namespace tessellor {

namespace {

/// Stands for the user's franchise in a trade-evaluation slot, which has none. The site's IDs have four digits.
constexpr auto NO_FRANCHISE = "0";

} // namespace

QString cleanMflLeagueId(const QString& typed) {
    return typed.section('/', -1).section('#', 0, 0);
}

MyFantasyLeagueLoginForm::MyFantasyLeagueLoginForm()
    : CredentialsForm(LeagueProvider::MY_FANTASY_LEAGUE, "Submit MyFantasyLeague credentials") {}

void MyFantasyLeagueLoginForm::displayForSend(const QString& menuCode) {
    display(AccountProfile::selectedLeague(), SignInPurpose::CredentialsRequest);
    _menuCode = menuCode;
}

SiteAuthentication& MyFantasyLeagueLoginForm::authenticator() {
    return MyFantasyLeagueAuthentication::instance();
}

void MyFantasyLeagueLoginForm::login(const Credentials& credentials) {
    MyFantasyLeagueAuthentication::instance().login(credentials.user, credentials.password);
}

void MyFantasyLeagueLoginForm::onRequestEnded(bool isSignedIn) {
    MyFantasyLeagueSender* sender = myFantasyLeagueSender(_menuCode);
    if (sender && isSignedIn)
        sender->onSignedIn();
    else if (sender)
        sender->onLoginFormClosed();
}

MyFantasyLeagueForm::MyFantasyLeagueForm(MyFantasyLeagueLoginForm& loginForm)
    : LeagueForm(LeagueProvider::MY_FANTASY_LEAGUE, "Link a MyFantasyLeague League",
                 {.asksYear = true,
                  .leagueIdHint = "The number in your league's web address. You can paste the whole address.",
                  .choiceLabel = "Your team",
                  .choiceTitle = "Select Your Team"}),
      _loginForm(loginForm) {}

void MyFantasyLeagueForm::display(const LeaguePtr& slot) {
    if (AccountProfile::signIns().mflCredentials.isEmpty()) {
        close();
        _loginForm.display(slot, SignInPurpose::Linking);
        return;
    }
    forgetChoice();
    begin(slot);
}

void MyFantasyLeagueForm::submit() {
    if (year().isEmpty()) {
        msg()->showError("Please select the year.");
        return;
    }
    if (leagueId().isEmpty()) {
        msg()->showError("Please enter the league ID.");
        return;
    }
    if (showsChoices()) {
        if (const std::optional<Choice> franchise = chosen(NameRule::LastMatch))
            linkFranchise(*franchise);
        else
            msg()->showError(PICK_YOUR_TEAM);
        return;
    }

    setLeagueId(cleanMflLeagueId(leagueId()));
    forgetChoice();
    msg()->clear();
    MyFantasyLeague::instance().checkMflLeague(fullLeagueId());
    await([] { return MyFantasyLeague::instance().checkCompleted(); }, [this] { onChecked(); });
}

void MyFantasyLeagueForm::onChecked() {
    MyFantasyLeague& client = MyFantasyLeague::instance();
    client.setCheckCompleted(false);
    if (!client.passedCheck())
        return;

    _leagueName = client.checkedLeagueName();
    if (slot()->kind() == SlotKind::TradeEvaluation) {
        linkFranchise({NO_FRANCHISE, NO_FRANCHISE});
        return;
    }
    std::vector<Choice> franchises;
    for (const mfl::Franchise& franchise : client.franchisesXMLList())
        franchises.push_back({franchise.name, franchise.id});
    offer(std::move(franchises));
    msg()->showNotice(PICK_YOUR_TEAM);
}

void MyFantasyLeagueForm::linkFranchise(const Choice& franchise) {
    link(_leagueName + ':' + Global::removeHTMLTag(franchise.text),
         QStringList{fullLeagueId(), franchise.id, AccountProfile::signIns().mflCredentials}.join(':'));
}

MyFantasyLeagueForms::MyFantasyLeagueForms()
    : SiteForms(LeagueProvider::MY_FANTASY_LEAGUE),
      _passwordRequests(ShellLinks::instance().askMyFantasyLeaguePassword.connect(
          [this](const QString& menuCode) { _loginForm.displayForSend(menuCode); })) {}

} // namespace tessellor
