#include "ui/dialogs/support_form.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "messages/test_port.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "ui/dialogs/web_pages.h"

namespace tessellor {

SupportForm::SupportForm(QString view) : PopupController(std::move(view), Modality::NonModal, Dismissal::BackKey) {}

void SupportForm::showPrivacyPolicy() {
    showPopup<PrivacyPolicy>(Global::SUPPORT_PRIVACY_POLICY_URL());
}

void SupportForm::onEmailFocus(bool hasFocus) {
    if (_email.isEmpty() || _email == TestPort::NO_EMAIL) {
        _email = hasFocus ? "" : TestPort::NO_EMAIL;
    }
    emit changed();
}

void SupportForm::reset() {
    _comment.clear();
    _yahooName.clear();
    _yahooPassword.clear();
}

QString SupportForm::accountEmail() {
    if (Global::isZTV())
        return TestPort::NO_EMAIL;
    return QString(AccountProfile::userID()).remove(AccountProfile::DEFAULT_RTFS_USER_EMAIL());
}

bool SupportForm::isYahooLeague() {
    return LeagueConfiguration::instance().leagueProvider() == LeagueProvider::YSS;
}

bool SupportForm::lacksYahooSignIn() const {
    return _asksYahooSignIn && (_yahooName.isEmpty() || _yahooPassword.isEmpty());
}

void SupportForm::send(SupportRequest request) {
    request.comment = _comment;
    request.email = _email;
    if (_asksYahooSignIn)
        request.yahooCredentials = Global::encodeCredentials(_yahooName, _yahooPassword);

    _isSending = true;
    setStatus("Please wait while your request is being sent...");
    _handOver.start(pace::SUPPORT_FORM_HAND_OVER, [this, request = std::move(request)] {
        if (request.yahooCredentials) {
            AccountProfile::signIns().yahooCredentials = *request.yahooCredentials;
            AccountProfile::saveAccountSetup();
        }
        TestPort::instance().setMode(TestPort::SERVER_MODE);
        TestPort::instance().capture(
            request, [this] { close(); }, [this] { becomeIdle(); });
    });
}

void SupportForm::setStatus(const QString& status) {
    _status = status;
    emit changed();
}

void SupportForm::onClosed() {
    becomeIdle();
}

void SupportForm::becomeIdle() {
    _isSending = false;
    setStatus({});
}

} // namespace tessellor
