#include "sites/mfl/sender.h"

#include "league/services/global.h"
#include "league/setup/player.h"
#include "platform/encoding.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "sites/lineup_sender.h"
#include "sites/mfl/authentication.h"
#include "sites/mfl/client.h"
#include "sites/site_clients.h"
#include "sites/site_text.h"

namespace tessellor {

namespace {

constexpr int SUCCESS_MESSAGE = 1;
constexpr int SIGN_INS = 5;

bool isAccessRefusal(const QString& text) {
    return text.contains("Missing/Invalid League Password or Login For League ID") ||
           text.contains("Missing/Invalid League Access for League ID");
}

} // namespace

MyFantasyLeagueSender::MyFantasyLeagueSender(const Traits& traits)
    : _traits(traits), _cancellation(SiteClients::instance().cancelled.connect([this] { onLeagueClosed(); })) {}

void MyFantasyLeagueSender::onSignedIn() {
    if (_state == State::AwaitingForm)
        transmit();
}

void MyFantasyLeagueSender::onLoginFormClosed() {
    if (_state == State::AwaitingForm)
        end(Outcome::Unanswered);
}

std::optional<QString> MyFantasyLeagueSender::siteIDs(const QStringList& playerIDs) {
    QStringList ids;
    for (const QString& playerID : playerIDs) {
        const QString siteID = MyFantasyLeague::instance().getMFLPlayerID(playerID);
        if (siteID.isEmpty() && !playerID.isEmpty() && !isStandInID(playerID)) {
            end(Outcome::Rejected, unlistedPlayerText("MyFantasyLeague", playerID));
            return std::nullopt;
        }
        ids.append(percentEncoded(siteID));
    }
    return ids.join(',');
}

void MyFantasyLeagueSender::send(const QString& query) {
    _address = MyFantasyLeague::instance().leagueKey().importAddress(query);
    _retryCount = 0;
    _isLeagueClosed = false;
    transmit();
}

void MyFantasyLeagueSender::transmit() {
    _state = State::Sent;
    _call = HttpClient::instance().send({.url = timeStamped(_address), .sendOnce = !_traits.isRepeatable},
                                        [this](const HttpResponse& response) {
                                            if (response.ok())
                                                onAnswer(response.body);
                                            else
                                                onFailure(response);
                                        });
}

void MyFantasyLeagueSender::onAnswer(const QByteArray& answer) {
    const std::optional<mfl::Reply> reply = mfl::parseReply(answer);
    const QString text =
        masked(reply ? reply->text : QString::fromUtf8(answer), {AccountProfile::signIns().mflCookieValue});
    if (reply && isAccessRefusal(text)) {
        signInAgain(text);
    } else if (reply && reply->isError) {
        end(Outcome::Rejected, text);
    } else if (reply && text.toLower() == "ok") {
        Global::utility().showInfo(_traits.moduleID, SUCCESS_MESSAGE);
        end(Outcome::Accepted);
    } else {
        giveUp(Outcome::NotUnderstood, "XML Error : " + text);
    }
}

void MyFantasyLeagueSender::onFailure(const HttpResponse& response) {
    const QString kind = response.failure == HttpFailure::BadRedirect ? "Security Error : " : "IO Error : ";
    if (!_traits.isRepeatable && response.failure != HttpFailure::Unreachable) {
        giveUp(Outcome::Unanswered, kind + response.failureText +
                                        ". The outcome is unknown: please check on the MyFantasyLeague site whether "
                                        "your request went through.");
    } else if (_retryCount >= _traits.retries || _isLeagueClosed) {
        giveUp(Outcome::Unanswered, kind + response.failureText);
    } else {
        ++_retryCount;
        _state = State::AwaitingRetry;
        _wait.start(pace::MFL_RETRY_GAP, [this] { transmit(); });
    }
}

void MyFantasyLeagueSender::signInAgain(const QString& refusal) {
    const QString& stored = AccountProfile::signIns().mflCredentials;
    if (_isLeagueClosed || (!stored.isEmpty() && ++_retryCount > SIGN_INS)) {
        giveUp(Outcome::Unanswered, "XML Error : " + refusal);
        return;
    }
    if (stored.isEmpty()) {
        askForPassword();
        return;
    }

    _state = State::SigningIn;
    const auto [user, password] = Global::decodeCredentials(stored);
    MyFantasyLeagueAuthentication::instance().login(user, password);
    _wait.poll(
        pace::MFL_SIGN_IN_POLL,
        [] { return MyFantasyLeagueAuthentication::instance().AuthenticationResult() != SignInResult::Pending; },
        [this] { onSignInEnded(); });
}

void MyFantasyLeagueSender::onSignInEnded() {
    const MyFantasyLeagueAuthentication& authentication = MyFantasyLeagueAuthentication::instance();
    if (authentication.AuthenticationResult() == SignInResult::SignedIn)
        transmit();
    else if (authentication.wasRefused())
        askForPassword();
    else
        end(Outcome::Unanswered); // The sign-in has said why.
}

void MyFantasyLeagueSender::askForPassword() {
    _state = State::AwaitingForm;
    Global::utility().askMyFantasyLeaguePassword(_traits.action);
}

/// A request that has left cannot be called back, so the user still gets to hear how it went.
void MyFantasyLeagueSender::onLeagueClosed() {
    _isLeagueClosed = true;
    if (isSending() && _state != State::Sent)
        end(Outcome::Unanswered);
}

void MyFantasyLeagueSender::giveUp(Outcome outcome, const QString& reason) {
    Global::utility().reportError(_traits.moduleID, FAILURE_MESSAGE, {reason});
    end(outcome);
}

void MyFantasyLeagueSender::end(Outcome outcome, const QString& text) {
    _wait.stop();
    _state = State::Idle;
    onEnded(outcome, text);
}

} // namespace tessellor
