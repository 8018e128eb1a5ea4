#include "local_server/application/application_server.h"

#include "league/services/global.h"
#include "platform/encoding.h"

#include <algorithm>
#include <string_view>

namespace tessellor::local {

namespace {

using ServerStatus::SUCCESS;

constexpr auto SESSION_COOKIE = "TESSELLOR_SESSION";
constexpr qsizetype MAX_SUPPORT_DOCUMENT_BYTES = qsizetype(64) << 20;

/// A signature has a letter for each argument: t for a text, i for a whole number, b for bytes.
bool fitsSignature(const amf::Array& arguments, std::string_view signature) {
    return std::ranges::equal(arguments, signature, [](const amf::Value& argument, char letter) {
        if (letter == 'i')
            return argument == amf::Value(argument.toInt());
        return argument.kind() == (letter == 't' ? amf::Value::Kind::Text : amf::Value::Kind::Bytes);
    });
}

amf::Value toAmf(const ReturnValue& result) {
    return amf::Object{"ReturnValue", {{"error", result.error}, {"object", result.object}}};
}

amf::Value rowOf(const League& league, int account) {
    return amf::Object{{},
                       {{"id", league.leagueId},
                        {"userAccountNum", account},
                        {"name", league.name},
                        {"provider", league.provider},
                        {"accountNum", league.accountNum},
                        {"subscription", league.subscription},
                        {"deletesAllowed", league.deletesAllowed}}};
}

template <class Payload>
ReturnValue found(const std::optional<Payload>& payload, const char* otherwise = ApplicationServer::NOT_FOUND) {
    return payload ? ReturnValue{SUCCESS, *payload} : ReturnValue{otherwise};
}

std::optional<QString> unpackSupportDocument(const amf::Value& packed) {
    const std::optional<QByteArray> text = zlibUncompress(packed.toBytes(), MAX_SUPPORT_DOCUMENT_BYTES);
    return text ? std::optional(Global::decodeEscapeCharacter(QString::fromUtf8(*text))) : std::nullopt;
}

} // namespace

struct ApplicationServer::Route {
    Operation operation;
    std::string_view signature;
    ReturnValue (ApplicationServer::*run)(Visit&);
    Subject subject = Subject::Anybody;
    /// All that a guest gets, for whom nothing is stored.
    const char* guestStatus = SUCCESS;
};

const ApplicationServer::Route* ApplicationServer::findRoute(const QString& operation) {
    using namespace Operations;
    using Self = ApplicationServer;
    static constexpr Route ROUTES[]{
        {LOGIN, "tt", &Self::login},
        {REGISTER, "tttt", &Self::registerAccount},
        {ADD_NEW_LEAGUE, "it", &Self::addNewLeague, Subject::Account},
        {SAVE_ACCOUNT_SETUP, "it", &Self::saveAccountSetup, Subject::Account},
        {RETRIEVE_ACCOUNT_SETUP, "i", &Self::retrieveAccountSetup, Subject::Account, ServerStatus::NO_ACCOUNT_INFO},
        {SET_LEAGUE, "ittt", &Self::setLeague, Subject::League},
        {RESET_LEAGUE, "ii", &Self::resetLeague, Subject::League},
        {UPDATE_SUBSCRIPTION_TYPE, "it", &Self::updateSubscriptionType, Subject::League},
        {SAVE_LEAGUE_SETUP, "it", &Self::saveLeagueSetup, Subject::League},
        {RETRIEVE_LEAGUE_SETUP, "i", &Self::retrieveLeagueSetup, Subject::League, ServerStatus::NO_LEAGUE_INFO},
        {GET_SERVER_TIME, "", &Self::getServerTime},
        {ENVIRONMENT_DATA, "", &Self::environmentData},
        {RETRIEVE_SPORT_INFO, "tt", &Self::retrieveSportInfo},
        {RETRIEVE_STAT_PROJECTIONS, "tii", &Self::retrieveStatProjections},
        {RETRIEVE_PROJECTIONS, "t", &Self::retrieveProjections},
        {RETRIEVE_PROJECTION_TIMESTAMP, "t", &Self::retrieveProjectionTimestamp},
        {SUBMIT_TICKET, "tttbb", &Self::submitTicket},
        {WRITE_EMAIL, "ttttttt", &Self::writeEmail},
    };
    const auto* route =
        std::ranges::find_if(ROUTES, [&](const Route& each) { return operation == each.operation.name; });
    return route != std::end(ROUTES) ? route : nullptr;
}

ApplicationServer::ApplicationServer(const SampleWorld& world, Database& database, PublishedDocuments documents)
    : _world(world), _database(database), _documents(std::move(documents)) {}

Answer ApplicationServer::answerWith(const ReturnValue& result) {
    return {.contentType = amf::CONTENT_TYPE, .body = amf::encodeAnswer({}, toAmf(result))};
}

Answer ApplicationServer::handle(const Request& request) {
    if (request.method != "POST" || headerValue(request.headers, "Content-Type") != amf::CONTENT_TYPE)
        return Answer::error(400, "Only AMF is spoken here, by POST");
    try {
        const amf::Call call = amf::decodeCall(request.body);
        Visit visit{call.arguments, _database.accountOfSession(request.cookie(SESSION_COOKIE).value_or(QString()))};
        if (std::optional<Answer> later = checkPasswordApart(call, visit))
            return *later;
        return respond(call, visit);
    } catch (const amf::Error& error) {
        return Answer::error(400, error.what());
    } catch (const std::runtime_error& error) {
        return Answer::error(500, error.what());
    }
}

/// A password's hash takes long by design: it is worked out apart, so that a run of wrong sign-ins holds up nobody
/// else.
std::optional<Answer> ApplicationServer::checkPasswordApart(const amf::Call& call, const Visit& visit) {
    using Operations::LOGIN;
    if (call.destination != REMOTING_DESTINATION || call.operation != LOGIN.name ||
        !fitsSignature(call.arguments, findRoute(LOGIN.name)->signature))
        return std::nullopt;
    const std::optional<int> account = _database.findAccount(visit.text(0));
    std::optional<StoredPassword> stored = account ? _database.storedPassword(*account) : std::nullopt;
    if (!stored)
        return std::nullopt;
    auto later = std::make_shared<const Answer::Later>(
        Answer::Later{.work = [stored = std::move(*stored),
                               password = visit.text(1)] { return QByteArray(stored.matches(password) ? "1" : "0"); },
                      .then =
                          [this, call, visit = visit](const QByteArray& verdict) mutable {
                              visit.passwordMatches = verdict == "1";
                              return respond(call, visit);
                          }});
    return Answer{.later = std::move(later)};
}

Answer ApplicationServer::respond(const amf::Call& call, Visit& visit) {
    try {
        Answer answer{.contentType = amf::CONTENT_TYPE, .body = amf::encodeAnswer(call, dispatch(call, visit))};
        if (!visit.newSession.isEmpty()) {
            // The sites share our host, and have no business seeing this cookie.
            const QString cookie =
                QString("%1=%2; Path=%3; HttpOnly").arg(SESSION_COOKIE, visit.newSession, REMOTING_PATH);
            answer.headers.emplace_back("Set-Cookie", cookie.toUtf8());
        }
        return answer;
    } catch (const amf::Error& error) {
        return Answer::error(400, error.what());
    } catch (const std::runtime_error& error) {
        return Answer::error(500, error.what());
    }
}

amf::Answer ApplicationServer::dispatch(const amf::Call& call, Visit& visit) {
    if (call.destination != REMOTING_DESTINATION)
        return amf::Fault{"Unknown destination", call.destination};
    const Route* route = findRoute(call.operation);
    if (!route)
        return amf::Fault{"Unknown operation", call.operation};
    if (!fitsSignature(call.arguments, route->signature))
        return amf::Fault{"Wrong arguments", call.operation};
    return toAmf(carryOut(*route, visit));
}

ReturnValue ApplicationServer::carryOut(const Route& route, Visit& visit) {
    if (route.subject != Subject::Anybody) {
        const bool isAccount = route.subject == Subject::Account;
        const int id = visit.number(0);
        if (id == (isAccount ? GUEST_ACCOUNT_NUM : GUEST_LEAGUE_ID))
            return {route.guestStatus};
        if (!visit.account || visit.account != (isAccount ? id : _database.ownerOf(id)))
            return {NOT_ALLOWED};
    }
    return (this->*route.run)(visit);
}

ReturnValue ApplicationServer::login(Visit& visit) {
    const std::optional<int> account = _database.findAccount(visit.text(0));
    if (!account)
        return {ServerStatus::INVALID_USERNAME};
    const bool matches =
        visit.passwordMatches ? *visit.passwordMatches : _database.hasPassword(*account, visit.text(1));
    if (!matches)
        return {ServerStatus::PASSWORD_MISMATCH};
    return signIn(visit, *account);
}

ReturnValue ApplicationServer::registerAccount(Visit& visit) {
    if (visit.text(0).isEmpty() || visit.text(1).isEmpty())
        return {BAD_REQUEST};
    if (_database.findAccount(visit.text(0)))
        return {ServerStatus::USERNAME_TAKEN};
    int account = 0;
    _database.atomically([&] {
        account = _database.addAccount(visit.text(0), visit.text(1), visit.text(2));
        _database.addLeague(account, {.subscription = visit.text(3)});
    });
    return signIn(visit, account);
}

ReturnValue ApplicationServer::signIn(Visit& visit, int account) {
    visit.newSession = _database.openSession(account);
    amf::Array rows;
    for (const League& league : _database.leaguesOf(account))
        rows.push_back(rowOf(league, account));
    rows.emplace_back(amf::Object{{}, {{"id", account}, {"type", _database.descriptorOf(account)}}});
    return {SUCCESS, rows};
}

ReturnValue ApplicationServer::addNewLeague(Visit& visit) {
    const int account = visit.number(0);
    return {SUCCESS, rowOf(_database.addLeague(account, {.subscription = visit.text(1)}), account)};
}

ReturnValue ApplicationServer::setLeague(Visit& visit) {
    _database.setLeague(visit.number(0), visit.text(1), visit.text(2), Global::decodeEscapeCharacter(visit.text(3)));
    return {SUCCESS};
}

ReturnValue ApplicationServer::resetLeague(Visit& visit) {
    _database.resetLeague(visit.number(0), std::clamp(visit.number(1), 0, MAX_DELETES_ALLOWED));
    return {SUCCESS};
}

ReturnValue ApplicationServer::updateSubscriptionType(Visit& visit) {
    _database.setDescriptor(visit.number(0), visit.text(1));
    return {SUCCESS};
}

ReturnValue ApplicationServer::saveLeagueSetup(Visit& visit) {
    _database.setLeagueSetup(visit.number(0), Global::decodeEscapeCharacter(visit.text(1)));
    return {SUCCESS};
}

ReturnValue ApplicationServer::retrieveLeagueSetup(Visit& visit) {
    return found(_database.leagueSetup(visit.number(0)), ServerStatus::NO_LEAGUE_INFO);
}

ReturnValue ApplicationServer::saveAccountSetup(Visit& visit) {
    _database.setAccountSetup(visit.number(0), Global::decodeEscapeCharacter(visit.text(1)));
    return {SUCCESS};
}

ReturnValue ApplicationServer::retrieveAccountSetup(Visit& visit) {
    return found(_database.accountSetup(visit.number(0)), ServerStatus::NO_ACCOUNT_INFO);
}

ReturnValue ApplicationServer::getServerTime(Visit&) {
    return {SUCCESS, static_cast<double>(_world.now())};
}

ReturnValue ApplicationServer::environmentData(Visit&) {
    return found(_documents.plain(PublishedDocuments::ENVIRONMENT));
}

ReturnValue ApplicationServer::retrieveSportInfo(Visit& visit) {
    if (visit.text(0) != Global::SPORT)
        return {NOT_FOUND};
    return found(_documents.compressed(visit.text(1)));
}

ReturnValue ApplicationServer::retrieveStatProjections(Visit& visit) {
    if (visit.text(0) != Global::SPORT)
        return {NOT_FOUND};
    return found(_documents.compressed(PublishedDocuments::statProjectionsName(visit.number(1), visit.number(2))));
}

ReturnValue ApplicationServer::retrieveProjections(Visit& visit) {
    const QString name = visit.text(0);
    return found(name.endsWith(".compressed") ? _documents.compressed(name) : _documents.plain(name));
}

ReturnValue ApplicationServer::retrieveProjectionTimestamp(Visit& visit) {
    const std::optional<QByteArray> seconds = _documents.plain(visit.text(0) + ".timestamp");
    return found(seconds ? std::optional(seconds->trimmed().toDouble()) : std::nullopt);
}

ReturnValue ApplicationServer::submitTicket(Visit& visit) {
    const std::optional<QString> basicData = unpackSupportDocument(visit.arguments[3]);
    const std::optional<QString> leagueData = unpackSupportDocument(visit.arguments[4]);
    if (!basicData || !leagueData)
        return {BAD_REQUEST};
    _database.addSupportRequest({visit.text(0), visit.text(1), visit.text(2), *basicData, *leagueData});
    return {SUCCESS};
}

ReturnValue ApplicationServer::writeEmail(Visit& visit) {
    _database.addMail({.to = visit.text(0), .subject = visit.text(3), .body = visit.text(4)});
    return {SUCCESS};
}

} // namespace tessellor::local
