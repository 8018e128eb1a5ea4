#pragma once

#include "local_server/application/database.h"
#include "local_server/application/published_documents.h"
#include "local_server/sample_world.h"
#include "local_server/stand_in/stand_in.h"
#include "server/amf/remoting.h"
#include "server/protocol.h"

#include <QString>

#include <optional>

namespace tessellor::local {

/// Plays the application server's remoting endpoint; docs/protocol.md lists its operations.
class ApplicationServer {
public:
    // Refusals of our own, which the app need not tell apart.
    static constexpr auto NOT_ALLOWED = "ERROR_NOT_ALLOWED";
    static constexpr auto NOT_FOUND = "ERROR_NOT_FOUND";
    static constexpr auto BAD_REQUEST = "ERROR_BAD_REQUEST";

    ApplicationServer(const SampleWorld& world, Database& database, PublishedDocuments documents);

    Answer handle(const Request& request);
    PublishedDocuments& documents() { return _documents; }

    /// The answer that carries `result`, for scripts that put it in place of the real one.
    static Answer answerWith(const ReturnValue& result);

private:
    /// One call, whose arguments are known to be of the kinds that its operation takes.
    struct Visit {
        amf::Array arguments;
        std::optional<int> account; ///< Who is signed in.
        QString newSession = {};
        std::optional<bool> passwordMatches = {}; ///< For a sign-in, when it has been worked out beforehand.

        QString text(std::size_t index) const { return arguments[index].toText(); }
        int number(std::size_t index) const { return arguments[index].toInt(); }
    };

    /// What the first argument names, and so who may call.
    enum class Subject { Anybody, Account, League };
    struct Route;

    static const Route* findRoute(const QString& operation);
    std::optional<Answer> checkPasswordApart(const amf::Call& call, const Visit& visit);
    Answer respond(const amf::Call& call, Visit& visit);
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
    ReturnValue environmentData(Visit& visit);
    ReturnValue retrieveSportInfo(Visit& visit);
    ReturnValue retrieveStatProjections(Visit& visit);
    ReturnValue retrieveProjections(Visit& visit);
    ReturnValue retrieveProjectionTimestamp(Visit& visit);
    ReturnValue submitTicket(Visit& visit);
    ReturnValue writeEmail(Visit& visit);

    const SampleWorld& _world;
    Database& _database;
    PublishedDocuments _documents;
};

} // namespace tessellor::local
