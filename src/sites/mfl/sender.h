#pragma once

#include "platform/http.h"
#include "platform/signal.h"
#include "platform/timer.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tessellor {

/// What the three write-backs to MyFantasyLeague share: one import request at a time, repeated after a fault of the
/// network or a new sign-in, and always brought to an end. The request is fixed when the send starts.
class MyFantasyLeagueSender {
public:
    MyFantasyLeagueSender(const MyFantasyLeagueSender&) = delete;
    MyFantasyLeagueSender& operator=(const MyFantasyLeagueSender&) = delete;
    virtual ~MyFantasyLeagueSender() = default;

    /// While this holds, another send is refused.
    bool isSending() const { return _state != State::Idle; }

    // A send that has opened the login form waits for the form to call one of these. Otherwise they do nothing.

    void onSignedIn();
    void onLoginFormClosed();

protected:
    struct Traits {
        const char* moduleID;
        const char* action; ///< A `PendingAction`.
        int retries;
        /// The site may be asked again although it may have carried the request out.
        bool isRepeatable;
    };

    enum class Outcome {
        Accepted,
        Rejected,      ///< The text says why. The user has not been told.
        NotUnderstood, ///< The site answered something else.
        Unanswered,    ///< Given up, or abandoned.
    };

    /// The number of the error for the last two outcomes, and of the information for a rejection.
    static constexpr int FAILURE_MESSAGE = 2;

    explicit MyFantasyLeagueSender(const Traits& traits);

    /// The site's IDs joined by commas; an open roster place gives an empty one. When the site does not list one of the
    /// players there is nothing, and the send has been rejected.
    std::optional<QString> siteIDs(const QStringList& playerIDs);
    /// `query` follows "&TYPE=".
    void send(const QString& query);
    /// Another league has been opened, or the user has logged off, since the send began.
    bool isLeagueClosed() const { return _isLeagueClosed; }

    virtual void onEnded(Outcome outcome, const QString& text) = 0;

private:
    enum class State { Idle, Sent, AwaitingRetry, SigningIn, AwaitingForm };

    void transmit();
    void onAnswer(const QByteArray& answer);
    void onFailure(const HttpResponse& response);
    void signInAgain(const QString& refusal);
    void onSignInEnded();
    void askForPassword();
    void onLeagueClosed();
    void giveUp(Outcome outcome, const QString& reason);
    void end(Outcome outcome, const QString& text = {});

    Traits _traits;
    State _state = State::Idle;
    QString _address;
    int _retryCount = 0; ///< Repeats and sign-ins alike.
    bool _isLeagueClosed = false;
    HttpCall _call;
    Timer _wait;
    Subscription _cancellation;
};

} // namespace tessellor
