#include "ui/account/sites/cbs_forms.h"

#include "league/setup/enumerations.h"
#include "server/account_profile.h"
#include "sites/cbs/authentication.h"
#include "sites/cbs/client.h"

namespace tessellor {

namespace {

const QString& storedCredentials() {
    return AccountProfile::signIns().cbsCredentials;
}

} // namespace

QString cleanCbsLeagueId(const QString& typed) {
    QString text = typed.toLower();
    for (const QString scheme : {"http://", "https://"}) {
        if (const qsizetype start = text.indexOf(scheme); start >= 0)
            text.remove(start, scheme.size());
    }
    return text.section('.', 0, 0).trimmed();
}

CBSSessionForm::CBSSessionForm()
    : GatewayLoginForm(LeagueProvider::CBS, "CBS Sports Authentication", Manner::Terse,
                       CBSSSAuthentication::instance()) {}

void CBSSessionForm::login(const Credentials& credentials) {
    CBSSSAuthentication::instance().loginCBS(credentials.user, credentials.password, CBSSSAuthentication::NO_LEAGUE,
                                             dbLeagueID());
}

CBSForm::CBSForm(CBSSessionForm& sessionForm)
    : LeagueForm(LeagueProvider::CBS, "Link a CBS League",
                 {.leagueIdHint = "The first word of your league's web address. You can paste the whole address.",
                  .choiceLabel = "Your team",
                  .choiceTitle = "Select Your Team"}),
      _sessionForm(sessionForm) {}

void CBSForm::display(const LeaguePtr& slot) {
    if (storedCredentials().isEmpty()) {
        askToSignIn(slot);
        return;
    }
    _isSignedIn = false;
    begin(slot);
}

void CBSForm::askToSignIn(const LeaguePtr& slot) {
    withdraw();
    _sessionForm.display(slot, SignInPurpose::Linking);
}

void CBSForm::submit() {
    if (showsChoices()) {
        linkChosenTeam(true);
        return;
    }
    if (leagueId().isEmpty()) {
        msg()->showError("Please enter the league ID.");
        return;
    }
    setLeagueId(cleanCbsLeagueId(leagueId()));
    msg()->showNotice("Retrieving your league information. Please wait...");
    if (storedCredentials().isEmpty())
        askToSignIn(slot());
    else if (_isSignedIn)
        loadTeams();
    else
        signIn();
}

void CBSForm::signIn() {
    CBSSSAuthentication& authenticator = CBSSSAuthentication::instance();
    const Credentials credentials = Global::decodeCredentials(storedCredentials());
    authenticator.clear();
    authenticator.loginCBS(credentials.user, credentials.password, leagueId(), slot()->leagueId);
    await([&authenticator] { return authenticator.AuthenticationResult() != SignInResult::Pending; },
          [this] { onSignInEnded(); });
}

void CBSForm::onSignInEnded() {
    CBSSSAuthentication& authenticator = CBSSSAuthentication::instance();
    _isSignedIn = authenticator.AuthenticationResult() == SignInResult::SignedIn;
    if (_isSignedIn) {
        loadTeams();
    } else if (authenticator.wasRefused()) {
        authenticator.clear();
        askToSignIn(slot());
    } else {
        setSubmitLocked(true); // The authenticator has said why.
    }
}

void CBSForm::loadTeams() {
    CBSSS& client = CBSSS::instance();
    client.setUserLeagueID(leagueId());
    client.setDbLeagueID(slot()->leagueId);
    client.loadTeam();
    await([&client] { return client.IsTeamLoaded() != CBSSS::TeamList::Loading; }, [this] { onTeamsLoaded(); });
}

void CBSForm::onTeamsLoaded() {
    const CBSSS& client = CBSSS::instance();
    if (client.IsTeamLoaded() == CBSSS::TeamList::Failed) {
        msg()->clear();
        return;
    }
    _leagueName = client.LeagueName();
    _session = client.sessionID();
    std::vector<Choice> teams;
    for (const cbs::ListedTeam& team : client.LeagueTeams())
        teams.push_back({team.name, QString::number(team.number)});
    offer(std::move(teams));
    linkChosenTeam(false);
}

void CBSForm::linkChosenTeam(bool isSubmitted) {
    if (const std::optional<Choice> team = chosen(NameRule::FirstMatch))
        link(_leagueName + ':' + Global::removeHTMLTag(team->text),
             QStringList{leagueId(), team->id, _session, storedCredentials()}.join(':'));
    else if (isSubmitted)
        msg()->showError(PICK_YOUR_TEAM);
    else
        msg()->showNotice(PICK_YOUR_TEAM);
}

void CBSForm::onLeagueEdited() {
    _isSignedIn = false;
    CBSSS::instance().cancelCheck();
}

CbsForms::CbsForms() : SiteForms(LeagueProvider::CBS) {}

} // namespace tessellor
