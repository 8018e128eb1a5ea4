#include "ui/account/forms/credentials_form.h"

#include "server/account_profile.h"
#include "sites/site_authentication.h"
#include "startup/start_up.h"
#include "ui/account/page/account.h"
#include "ui/account/sites/league_site.h"

namespace tessellor {

namespace {

constexpr auto REFUSAL_EXPLANATION =
    "The credentials you entered could not be authenticated. Please double-check your username and password. If this "
    "persists, please try resetting your password to ten or fewer characters.";

} // namespace

CredentialsForm::CredentialsForm(const QString& provider, QString title, Manner manner)
    : SiteForm("Account/CredentialsFormView", provider, std::move(title)),
      _manner(manner),
      _leagueWorkEnding(StartUp::leagueWorkEnding().connect([this] {
          if (!_isRequestOpen)
              return;
          withdraw();
          abandonRequest();
      })) {}

void CredentialsForm::display(const LeaguePtr& slot, SignInPurpose purpose) {
    if (purpose != SignInPurpose::CredentialsRequest)
        abandonRequest();
    _purpose = purpose;
    _isRequestOpen = purpose == SignInPurpose::CredentialsRequest;
    _typed = purpose == SignInPurpose::ChangeOfLogin
                 ? Global::decodeCredentials(AccountProfile::signIns().*site().credentials)
                 : Credentials();
    _explanation.clear();
    openFor(slot);
}

void CredentialsForm::setUserName(const QString& userName) {
    _typed.user = userName;
    setSubmitLocked(false);
}

void CredentialsForm::setPassword(const QString& password) {
    _typed.password = password;
    setSubmitLocked(false);
}

bool CredentialsForm::isSubmitEnabled() const {
    return SiteForm::isSubmitEnabled() || (_manner == Manner::Talkative && _purpose == SignInPurpose::ChangeOfLogin);
}

void CredentialsForm::submit() {
    if (_typed.user.isEmpty()) {
        say("Please enter username.", true);
        return;
    }
    if (_typed.password.isEmpty()) {
        say("Please enter password.", true);
        return;
    }
    const bool isAnnounced = _manner == Manner::Talkative || _purpose == SignInPurpose::ChangeOfLogin;
    say(isAnnounced ? "Authenticating..." : "", false);
    authenticator().clear();
    login(_typed);
    await([this] { return hasSignInEnded(); },
          [this] { authenticator().AuthenticationResult() == SignInResult::SignedIn ? onSignedIn() : onFailed(); });
}

void CredentialsForm::say(const QString& text, bool isError) {
    isError ? msg()->showError(text) : msg()->showNotice(text);
    _explanation.clear();
    emit changed();
}

bool CredentialsForm::hasSignInEnded() {
    if (authenticator().AuthenticationResult() != SignInResult::Pending)
        return true;
    if (const int retries = authenticator().RetryCount(); retries > 0 && _manner == Manner::Talkative)
        msg()->showNotice("Authentication timed out. Retrying, attempt " + QString::number(retries));
    return false;
}

void CredentialsForm::onSignedIn() {
    const bool wasRequested = std::exchange(_isRequestOpen, false);
    msg()->clear();
    close();
    if (_purpose == SignInPurpose::Linking)
        Account::instance().leagueProvider_changeHandler(slot());
    else if (_purpose == SignInPurpose::ChangeOfLogin)
        Account::instance().ManageAccountLogins();
    else if (wasRequested)
        onRequestEnded(true);
}

void CredentialsForm::onFailed() {
    showFailure(authenticator().wasRefused());
    if (!isOpen())
        abandonRequest();
}

/// Any other failure leaves the last message standing: the authenticator's own dialog tells the reason.
void CredentialsForm::showFailure(bool wasRefused) {
    if (wasRefused) {
        say(SiteAuthentication::INVALID_CREDENTIALS, true);
        if (_manner == Manner::Talkative)
            _explanation = REFUSAL_EXPLANATION;
    }
    setSubmitLocked(_manner == Manner::Terse);
}

void CredentialsForm::abandonRequest() {
    if (std::exchange(_isRequestOpen, false))
        onRequestEnded(false);
}

void CredentialsForm::onClosed() {
    _typed = {};
    if (!isWaiting())
        abandonRequest();
}

} // namespace tessellor
