#pragma once

#include "platform/json_fwd.h"
#include "server/league.h"
#include "sites/gateway/protocol.h"
#include "sites/gateway/sign_in_wait.h"
#include "sites/retrying_request.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tessellor::cbs {

inline constexpr auto MODULE_ID = "CBSAPI";

/// The numbers of the client's reports.
enum Message {
    GATEWAY_ERROR = 2,
    NO_LEAGUE_ACCESS = 3,
    LEAGUE_EXPIRED = 4,
    EMPTY_ANSWERS = 8,
    TRYING_AGAIN = 9,
    NO_CONNECTION = 11,
    MEETING_PLACE = 14,
    UNREADABLE_LEAGUE = 15,
    RULES_NOT_COUNTED = 16,
};

/// The league's page on the site. An ID that would not stay within a host name's first label gives the site's own page.
QString leagueHomePage(const QString& leagueID);
/// Tells the user that his CBS account cannot see the league, and offers its page.
void reportNoAccess(const QString& leagueID);

/// A run of requests to the gateway's CBS script for one purpose, such as a load. It deals with the errors that any of
/// them can meet: it renews the session, asks for another password, or reports and gives up.
class Exchange {
public:
    struct Purpose {
        /// Whose credentials sign in, and where the new session is stored.
        LeaguePtr slot;
        QString leagueID;
        /// Nothing more will come, and the user knows why.
        Task onFailed;
        /// Optional: the gateway has answered with an error, whatever becomes of it.
        std::function<void(const gateway::Error&)> onError{};
        /// Optional: takes the place of reporting an error that we do not know.
        Task onUnknownError{};
        /// Optional: there is a new session, with which the request is about to be sent.
        Task onSignedIn{};
    };

    struct Request {
        std::function<QString()> address;
        std::function<void(const OrderedJson& payload, const QByteArray& text)> onPayload;
        /// After transport failures.
        int repeats = 0;
        /// Reports the last of them; gets it in words.
        std::function<void(const QString& failure)> report;
    };

    Exchange();

    /// Drops whatever is under way.
    void begin(Purpose purpose);
    void send(Request request);
    void signInAndSend(Request request);
    void cancel();

    int retryCount() const { return _request.retryCount(); }
    /// Sends the request again after a payload that fell short, on the same count as the transport failures. False when
    /// that has reached `repeats`.
    [[nodiscard]] bool retry(int repeats);

private:
    void ShowError(const gateway::Error& error, const Request& request);
    Task sendOnceSignedIn(Request request);

    Purpose _purpose;
    RetryingRequest _request;
    gateway::SignInWait _signInWait;
};

} // namespace tessellor::cbs
