#include "ui/dialogs/msg.h"

#include "league/services/global.h"
#include "messages/test_port.h"
#include "platform/desktop.h"
#include "platform/settings.h"
#include "server/account_profile.h"
#include "server/server.h"
#include "startup/auto_cycle.h"
#include "ui/dialogs/alert_box.h"

namespace tessellor {
namespace {

constexpr auto ERROR = "QRW-Error: ";
constexpr auto WARNING = "QRW-Warning: ";
constexpr auto HELD_SETUP = "MANUALAPI-001";

/// The descriptions of some Yahoo errors quote a whole answer.
constexpr int YAHOO_DESCRIPTION_LIMIT = 100;

bool isOneOf(const QString& text, const QStringList& candidates) {
    return candidates.contains(text);
}

bool isMflOutage(const QString& id) {
    return isOneOf(id, {"MFLAPI-004", "MFLAPI-008"});
}

/// The value that an error offers to open in the browser.
QString linkOf(const QString& id, const QStringList& params, const QStringList& actionParams) {
    if (isMflOutage(id))
        return params.value(0);
    if (isOneOf(id, {"MFLAPIAuthentication-001", "MFLAPIAuthentication-002"}))
        return params.value(1);
    return id == u"CBSAPI-003" ? actionParams.value(0) : QString();
}

} // namespace

Msg::Msg() : SupportForm("Dialogs/MsgView") {}

void Msg::reportError(const QString& moduleID, int number, const QStringList& params, const QStringList& actionParams,
                      const QStringList& attachments) {
    close();
    const QString id = messageID(moduleID, number);
    Message message = ErrorMessages::getMsg(id, params, actionParams);
    if (AutoCycle::instance().divertError(ERROR + id + " - " + message.description.raw))
        return;

    const bool isOtherSite = isOneOf(moduleID, {"ESPNAPI", "CBSAPI", "MFLAPI", "RTFSAPI"});
    _isError = true;
    _asksYahooSignIn = !isOtherSite && (moduleID == u"YAHOOAPI" || isYahooLeague());
    _asksAccountSignIn = !_asksYahooSignIn && id == u"SRVR-012";
    _url = linkOf(id, params, actionParams);
    _attachments = attachments;
    show(ERROR + id, id, std::move(message));
}

void Msg::reportWarning(const QString& moduleID, int number, const QStringList& params,
                        const QStringList& actionParams) {
    const QString id = messageID(moduleID, number);
    Message message = WarningMessages::getMsg(id, params, actionParams);
    if (message.description.isEmpty())
        message = ErrorMessages::getMsg(id, params, actionParams);
    if (message.description.isEmpty())
        return;

    close();
    _isError = false;
    _url.clear();
    _attachments.clear();
    show(WARNING + id, id, std::move(message));
}

void Msg::show(const QString& title, const QString& id, Message message) {
    _title = title;
    _msgID = id;
    _message = std::move(message);
    _email = accountEmail();
    if (_email.isEmpty())
        _email = TestPort::NO_EMAIL;
    open();
    emit shown(id, _isError);
}

QString Msg::description() const {
    const MessageText& text = _message.description;
    const bool isLimited = _isError && isOneOf(_msgID, {"YAHOOAPI-018", "YAHOOAPI-019"});
    if (isLimited && text.raw.size() > YAHOO_DESCRIPTION_LIMIT)
        return text.raw.first(YAHOO_DESCRIPTION_LIMIT).toHtmlEscaped() + "...";
    return text.html;
}

bool Msg::continueSaves() const {
    return _msgID == HELD_SETUP && _attachments.size() == 2;
}

void Msg::openLink() {
    if (hasLink())
        Desktop::instance().openInBrowser(_url);
}

void Msg::continueTask() {
    // The report names the slot: by now the user may have selected another.
    if (continueSaves())
        Server::instance().saveLeagueSetup(_attachments[1].toInt(), _attachments[0]).detach();
    close();
}

void Msg::submitTicket() {
    AlertBox& alert = AlertBox::instance();
    if (lacksYahooSignIn()) {
        alert.show(YAHOO_SIGN_IN_MISSING, "Error!");
    } else if (_email.isEmpty() || _email == TestPort::NO_EMAIL) {
        alert.show(EMAIL_MISSING, {}, Alert::OK, [this](int) { emit emailWanted(); });
    } else if (!isEmailAddress(_email)) {
        alert.show("Please enter a valid email address.", {}, Alert::OK, [this](int) { emit emailWanted(); });
    } else if (isOneOf(_msgID, {"STARTUP-003", "SRVR-033"})) {
        confirmThenSend(
            "Please confirm you have checked your internet connection and tried to reload your league before submitting a support request. To help us isolate the issue, can you also try to load your league from another device and let us know if you still have the issue on the other device.");
    } else if (lacksRequiredComment()) {
        confirmThenSend(
            "Before submitting a support request, please confirm you are able to view your league directly at " +
            Settings::instance().address("mfl/address") + " and you have tried to reload.");
    } else if (_msgID == u"CBSAPI-005") {
        confirmThenSend(
            "Please confirm that you have tried the recommended procedure before submitting this support request by adding a note in the comment section.");
    } else if (_msgID == HELD_SETUP && _comment.isEmpty()) {
        alert.show(
            "Please give us the details of exactly the last few things you did before attempting to save your league data.");
    } else {
        sendTestData();
    }
}

bool Msg::lacksRequiredComment() const {
    return isMflOutage(_msgID) && _comment.isEmpty();
}

void Msg::confirmThenSend(const QString& question) {
    AlertBox& alert = AlertBox::instance();
    alert.setYesLabel("Confirm");
    alert.setNoLabel("Exit");
    alert.show(question, {}, Alert::YES | Alert::NO, [this](int button) {
        if (button == Alert::NO)
            close();
        else if (lacksRequiredComment())
            AlertBox::instance().show(
                "This error cannot be submitted without a user comment indicating that you have verified the MyFantasyLeague information is accessible and you tried to reload.");
        else
            sendTestData();
    });
}

void Msg::sendTestData() {
    if (_asksAccountSignIn && !_accountName.isEmpty() && !_accountPassword.isEmpty()) {
        AccountProfile::setQrwCredentials(Global::encodeCredentials(_accountName, _accountPassword));
        AccountProfile::saveAccountSetup();
    }
    QString description = _message.description.raw;
    if (!_asksYahooSignIn && !_asksAccountSignIn && !_attachments.isEmpty()) {
        // A held set-up is kept as it goes to the server, escaped already.
        const QString& attached = _attachments.first();
        description +=
            " League Configuration file :: " + (continueSaves() ? attached : Global::encodeEscapeCharacter(attached));
    }
    send({.code = _msgID, .description = description, .action = _message.action.plain});
}

void Msg::reset() {
    SupportForm::reset();
    _accountName.clear();
    _accountPassword.clear();
    _attachments.clear();
}

} // namespace tessellor
