#pragma once

#include "local_server/application/call_limits.h"
#include "local_server/application/database.h"
#include "local_server/application/published_documents.h"
#include "local_server/application/repeated_calls.h"
#include "local_server/sample_world.h"
#include "local_server/stand_in/stand_in.h"
#include "server/amf/remoting.h"
#include "server/protocol.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <semaphore>
#include <set>

namespace tessellor::local {

/// Plays the application server's remoting endpoint; docs/protocol.md lists its operations.
class ApplicationServer {
public:
    // Refusals of our own, which the app need not tell apart.
    static constexpr auto NOT_ALLOWED = "ERROR_NOT_ALLOWED";
    static constexpr auto NOT_FOUND = "ERROR_NOT_FOUND";
    static constexpr auto BAD_REQUEST = "ERROR_BAD_REQUEST";
    /// A caller has had its share for now: of support requests, or of wrong passwords.
    static constexpr auto TOO_MANY = "ERROR_TOO_MANY_REQUESTS";
    /// The room kept for what the caller stores is taken: its share, or all that accounts may share.
    static constexpr auto STORAGE_FULL = "ERROR_STORAGE_FULL";
    /// A slot that has used up its re-enters is not emptied again.
    static constexpr auto NO_DELETES_LEFT = "ERROR_NO_DELETES_LEFT";

    /// What one caller may file in a minute, of tickets and of mails each.
    static constexpr int SUPPORT_CALLS_A_MINUTE = 200;
    /// Each of a ticket's two documents, unpacked.
    static constexpr qsizetype MAX_SUPPORT_DOCUMENT_BYTES = qsizetype(4) << 20;
    /// The texts of a mail together, in UTF-16 units.
    static constexpr qsizetype MAX_MAIL_LENGTH = qsizetype(1) << 20;
    /// New accounts whose passwords are being hashed, over all callers, and those that one caller may make in an hour.
    static constexpr int REGISTRATIONS_AT_ONCE = 4;
    static constexpr int REGISTRATIONS_AN_HOUR = 20;
    /// The longest e-mail address that the mail standards allow, in bytes.
    static constexpr qsizetype MAX_EMAIL_BYTES = 254;
    /// Slots of one account.
    static constexpr int MAX_SLOTS = 100;
    /// Accounts, for each of which room is kept.
    static constexpr int MAX_ACCOUNTS = 96;

    /// What callers store may take `maxStoredBytes` of the database. Callers who are not signed in share a quarter of
    /// it, for their tickets and mails. Each account keeps a 256th for itself, whatever the others store, and may take
    /// up to an eighth from what is left, which all accounts share. `onWorkApart`, when given, is called where work set
    /// apart from the server's thread begins, on the thread that does it.
    ApplicationServer(const SampleWorld& world, Database& database, PublishedDocuments documents, qint64 maxStoredBytes,
                      std::function<void()> onWorkApart = {});
    ApplicationServer(const ApplicationServer&) = delete;
    ApplicationServer& operator=(const ApplicationServer&) = delete;
    ~ApplicationServer();

    Answer handle(const Request& request);
    PublishedDocuments& documents() { return _documents; }

    /// The answer that carries `result`, for scripts that put it in place of the real one.
    static Answer answerWith(const ReturnValue& result);

private:
    /// A ticket's documents as plain text, or the status that refuses it.
    struct UnpackedTicket {
        QString status;
        QString basicData;
        QString leagueData;
    };

    /// One call, whose arguments are known to be of the kinds that its operation takes.
    struct Visit {
        amf::Array arguments;
        std::optional<int> account; ///< Who is signed in.
        QString session;            ///< The cookie's text, if any.
        QString caller;             ///< The caller's address.
        QString newSession = {};
        std::optional<int> signedIn = {};                   ///< The account that `newSession` opens.
        std::optional<bool> passwordMatches = {};           ///< For a sign-in, worked out beforehand.
        std::optional<StoredPassword> newPassword = {};     ///< For a registration, worked out beforehand.
        std::shared_ptr<const UnpackedTicket> ticket = {};  ///< Worked out beforehand.
        std::shared_ptr<const BuiltDocument> document = {}; ///< What a reading call reads.

        QString text(std::size_t index) const { return arguments[index].toText(); }
        int number(std::size_t index) const { return arguments[index].toInt(); }
    };

    /// What the first argument names, and so who may call.
    enum class Subject { Anybody, Account, League };
    struct Route;

    static const Route* findRoute(const QString& operation);
    /// The route of a call that it fits, arguments and all.
    static const Route* routeOf(const amf::Call& call);
    struct AnswerTurns;
    /// With `turns`, the work waits for one of them, which it keeps until `then` has its result.
    Answer apart(std::function<QByteArray()> work, std::function<Answer(const QByteArray&)> then, int priority = 0,
                 std::shared_ptr<AnswerTurns> turns = {}) const;
    /// `retry`, on the server's thread, a little later.
    static Answer afterAWhile(std::function<Answer()> retry);
    /// Works out `matches` apart once it is the check's turn, and answers with `then`.
    Answer checkInTurn(const amf::Call& call, const Visit& visit, Guesses::Check check, std::function<bool()> matches,
                       std::function<Answer(bool)> then);
    Answer checkPasswordApart(const amf::Call& call, Visit& visit);
    Answer hashPasswordApart(const amf::Call& call, Visit& visit);
    Answer unpackTicketApart(const amf::Call& call, Visit& visit);
    Answer readDocumentApart(const Route& route, const amf::Call& call, Visit& visit);

    /// A kept first answer, or else what the call does now, kept when it takes effect once.
    Answer respondOnce(const amf::Call& call, Visit& visit);
    Answer respond(const amf::Call& call, Visit& visit);
    Answer reply(const amf::Call& call, const Visit& visit, const amf::Answer& result) const;
    amf::Answer dispatch(const amf::Call& call, Visit& visit);
    ReturnValue carryOut(const Route& route, Visit& visit);

    ReturnValue login(Visit& visit);
    ReturnValue registerAccount(Visit& visit);
    ReturnValue signIn(Visit& visit, int account);
    ReturnValue addNewLeague(Visit& visit);
    ReturnValue setLeague(Visit& visit);
    ReturnValue resetLeague(Visit& visit);
    ReturnValue updateSubscriptionType(Visit& visit);
    ReturnValue saveLeagueSetup(Visit& visit);
    ReturnValue retrieveLeagueSetup(Visit& visit);
    ReturnValue saveAccountSetup(Visit& visit);
    ReturnValue retrieveAccountSetup(Visit& visit);
    ReturnValue getServerTime(Visit& visit);
    static ReturnValue environmentData(const Visit& visit);
    static ReturnValue retrieveSportInfo(const Visit& visit);
    static ReturnValue retrieveStatProjections(const Visit& visit);
    static ReturnValue retrieveProjections(const Visit& visit);
    static ReturnValue retrieveProjectionTimestamp(const Visit& visit);
    ReturnValue submitTicket(Visit& visit);
    ReturnValue writeEmail(Visit& visit);
    /// Runs `write`, and undoes it unless what `owner` stores fits its share.
    ReturnValue storing(const QString& owner, const std::function<void()>& write);
    /// Whether what `owner` stores may go from `before` to `after` bytes; `isNewAccount` for an account being made,
    /// which must leave room for every account's own share.
    bool fits(const QString& owner, qint64 before, qint64 after, bool isNewAccount) const;
    static QString ownerOf(const Visit& visit);
    qint64 guestsShare() const { return _maxStoredBytes / 4; }
    qint64 ownShare() const { return _maxStoredBytes / 256; }
    qint64 mostForAnAccount() const { return _maxStoredBytes / 8; }

    const SampleWorld& _world;
    Database& _database;
    PublishedDocuments _documents;
    std::function<void()> _onWorkApart;
    /// Answers that carry a published document are made a few at a time, each until the server's thread has it.
    struct AnswerTurns {
        static constexpr int AT_ONCE = 4;
        std::counting_semaphore<> free{AT_ONCE};
        /// Once the server is going away, nobody waits for a turn.
        std::atomic<bool> isClosing = false;
    };
    std::shared_ptr<AnswerTurns> _answerTurns = std::make_shared<AnswerTurns>();
    qint64 _maxStoredBytes;
    RepeatedCalls _repeatedCalls;
    Quota _tickets;
    Quota _mails;
    Guesses _guesses;
    Quota _registrations;
    int _registrationsRunning = 0;
    /// The repeat keys of registrations whose passwords are being hashed.
    std::set<QByteArray> _registering;
};

} // namespace tessellor::local
