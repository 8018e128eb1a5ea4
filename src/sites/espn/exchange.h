#pragma once

#include "platform/json_fwd.h"
#include "platform/timer.h"
#include "server/league.h"
#include "sites/gateway/protocol.h"
#include "sites/gateway/sign_in_wait.h"
#include "sites/retrying_request.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tessellor::espn {

inline constexpr auto MODULE_ID = "ESPNAPI";
/// How often a request that fails is sent again.
inline constexpr int RETRY_LIMIT = 5;

/// The numbers of the client's reports.
enum Message {
    LEAGUE_ERROR = 1,
    DRAFT_ERROR = 2,
    PLAYERS_ERROR = 3,
    TRYING_AGAIN = 4,
    NO_CONNECTION = 5,
    NO_ROOM_TEAMS = 9,
    LEAGUE_GONE = 12,
    RULES_NOT_COUNTED = 13,
};

/// What becomes of a request that has failed in some way: it is sent again, up to `RETRY_LIMIT` times.
struct Repeats {
    /// Every failure is shown as a warning. Announced and silent failures are counted apart.
    bool areAnnounced = false;
    /// Reports the last failure, which it gets in words. Without it the repeats never end.
    std::function<void(const QString& reason)> report{};

    /// Announced, and in the end the site counts as out of reach.
    static Repeats ofTimeOuts();
    /// Silent, and in the end an error of this number gives the reason.
    static Repeats endingIn(Message error);
};

/// A run of requests to the gateway's ESPN script for one purpose, such as a load. It deals with the errors that any of
/// them can meet: it repeats, renews the session, asks for another password, or reports and gives up.
class Exchange {
public:
    struct Purpose {
        /// Whose credentials sign in, and where the new session is stored.
        LeaguePtr slot;
        /// A mock draft is over in minutes, so its errors get less patience than a league's.
        bool isRoom = false;
        /// The report for an error of the gateway's.
        Message error = LEAGUE_ERROR;
        /// Nothing more will come, and the user knows why.
        Task onFailed = [] {};
        /// There is a new session, with which the request is about to be sent.
        Task onSignedIn = [] {};
        /// The site has no draft to show at the moment; it will be asked again.
        Task onDraftUnavailable = [] {};
    };

    struct Request {
        std::function<QString()> address;
        /// Returns false if the payload fell short, having called `repeat`.
        std::function<bool(const OrderedJson& payload, const QByteArray& text)> onPayload;
        /// For transport failures and answers that are not JSON.
        Repeats onFault;
        Millis timeout = HttpRequest().timeout;
    };

    Exchange();

    /// Drops whatever is under way.
    void begin(Purpose purpose);
    void send(const Request& request);
    void sendLater(Millis delay, Request request);
    void signInAndSend(Request request);
    /// Counts a failure of the last request, and sends it again after a pause or gives up.
    void repeat(const Repeats& repeats, const QString& reason);
    void cancel();

private:
    void showError(const gateway::Error& error, const Request& request);
    void giveUp(const Repeats& repeats, const QString& reason) const;
    Task sendOnceSignedIn(Request request);

    Purpose _purpose;
    RetryingRequest _request;
    gateway::SignInWait _signInWait;
    int _announcedRepeats = 0;
    int _silentRepeats = 0;
    Timer _pause;
};

} // namespace tessellor::espn
