#pragma once

#include "platform/single_instance.h"
#include "server/protocol.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace tessellor {

class CallQueue;

/// A remote call under way. Destroying or replacing the handle cancels the call with its retries, and no handler runs.
class [[nodiscard]] ServerCall {
public:
    ServerCall() = default;
    ServerCall(ServerCall&& other) noexcept;
    ServerCall& operator=(ServerCall&& other) noexcept;
    ~ServerCall();

    void cancel();
    /// Lets the call run on without a handle and without its handlers, as befits a save. A failure is still reported.
    void detach();
    /// False again by the time that a handler runs.
    bool isPending() const;

private:
    friend class CallQueue;
    ServerCall(std::weak_ptr<CallQueue> queue, int id) : _queue(std::move(queue)), _id(id) {}

    std::weak_ptr<CallQueue> _queue;
    int _id = 0;
};

/// The client of the application server.
///
/// A call that fails in transport is sent again ten times, half a second apart. Then the client reports "SRVR" with the
/// operation's number and calls `onGiveUp`. Every answer, whatever its status, goes to `onAnswer`. Exactly one of the
/// two runs, never before the operation has returned, and either may be left out.
///
/// Calls about one slot, or about the account's set-up, reach the server one at a time in the order made. So a retry
/// cannot overwrite a later save, and a read sees every save made before it.
class Server : public SingleInstance<Server> {
public:
    static constexpr auto moduleID = "SRVR";

    using OnAnswer = std::function<void(const ReturnValue&)>;
    using OnGiveUp = std::function<void()>;

    Server();
    ~Server();

    /// Forgets who is signed in. Detached calls of that session may finish, but are neither repeated nor reported.
    void endSession();

    // The account. On success the payload is a list of rows for `AccountProfile::readData`.

    ServerCall loginUser(const QString& email, const QString& password, OnAnswer onAnswer, OnGiveUp onGiveUp = {});
    /// An address that the server calls taken is first tried with the same sign-in: a lost attempt of this very call
    /// may have taken it. If that finds an account as a registration leaves it, its answer is the registration's.
    ServerCall registerNewUser(const QString& email, const QString& password, const QString& accountDescriptor,
                               const QString& firstSlotDescriptor, OnAnswer onAnswer, OnGiveUp onGiveUp = {});

    // League slots.

    /// The payload is the new slot's row, for `AccountProfile::addLeague`.
    ServerCall addNewLeague(int accountNum, const QString& descriptor, OnAnswer onAnswer, OnGiveUp onGiveUp = {});
    /// Doubles the single quotes of `accountNum` itself.
    ServerCall setLeague(int leagueId, const QString& name, const QString& provider, const QString& accountNum,
                         OnAnswer onAnswer = {}, OnGiveUp onGiveUp = {});
    /// Empties the slot and drops its set-up document.
    ServerCall resetLeague(int leagueId, int deletesLeft, OnAnswer onAnswer, OnGiveUp onGiveUp = {});
    ServerCall updateSubscriptionType(int leagueId, const QString& descriptor, OnAnswer onAnswer = {},
                                      OnGiveUp onGiveUp = {});

    // Set-up documents. A save takes JSON text that has been through `Global::encodeEscapeCharacter`; the payload of a
    // read is plain JSON text.

    ServerCall saveLeagueSetup(int leagueId, const QString& document, OnAnswer onAnswer = {}, OnGiveUp onGiveUp = {});
    ServerCall retrieveLeagueSetup(int leagueId, OnAnswer onAnswer, OnGiveUp onGiveUp = {});
    ServerCall saveAccountSetup(int accountNum, const QString& document, OnAnswer onAnswer = {},
                                OnGiveUp onGiveUp = {});
    ServerCall retrieveAccountSetup(int accountNum, OnAnswer onAnswer, OnGiveUp onGiveUp = {});

    // Data for everybody. Documents come as zlib-compressed bytes: `answer.object.toBytes()`.

    /// Milliseconds since the epoch.
    ServerCall getServerTime(OnAnswer onAnswer, OnGiveUp onGiveUp = {});
    /// Uncompressed bytes: lines of "key=value".
    ServerCall getEnvironmentData(OnAnswer onAnswer, OnGiveUp onGiveUp = {});
    /// A failure to get "providerUpdateTimes" is not reported.
    ServerCall retrieveSportInfo(const QString& sport, const QString& document, OnAnswer onAnswer,
                                 OnGiveUp onGiveUp = {});
    ServerCall retrieveStatProjections(const QString& sport, int providerIndex, int positionTypeOption,
                                       OnAnswer onAnswer, OnGiveUp onGiveUp = {});
    ServerCall retrieveProjectionData(const QString& name, OnAnswer onAnswer, OnGiveUp onGiveUp = {});
    /// Seconds since the epoch. A failure is not reported.
    ServerCall retrieveProjectionTimestamp(const QString& name, OnAnswer onAnswer, OnGiveUp onGiveUp = {});

    // Support.

    /// An empty `email` stands for the signed-in user's. The documents go as given: escaped and compressed.
    ServerCall submitTicket(const QString& email, const QString& code, const QByteArray& basicData,
                            const QByteArray& leagueData, OnAnswer onAnswer, OnGiveUp onGiveUp = {});
    ServerCall writeEmail(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
                          const QString& body, const QString& replyTo, OnAnswer onAnswer = {}, OnGiveUp onGiveUp = {});

private:
    std::shared_ptr<CallQueue> _calls;
};

} // namespace tessellor
