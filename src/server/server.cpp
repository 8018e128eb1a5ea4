#include "server/server.h"

#include "league/services/global.h"
#include "league/sport/sport_info.h"
#include "platform/http.h"
#include "server/account_profile.h"
#include "server/call_queue.h"

namespace tessellor {

namespace {

/// The rows of a sign-in to an account that has nothing but the one empty slot that a registration gives it.
bool isJustRegistered(const amf::Value& rows) {
    const amf::Array& list = rows.items();
    return list.size() == 2 && list.front()["name"].toText().isEmpty() && list.front()["accountNum"].toText().isEmpty();
}

std::function<amf::Array()> arguments(amf::Array values = {}) {
    return [values = std::move(values)] { return values; };
}

const QString NO_LANE;

QString slotLane(int leagueId) {
    return "slot " + QString::number(leagueId);
}

QString accountLane(int accountNum) {
    return "account " + QString::number(accountNum);
}

} // namespace

ServerCall::ServerCall(ServerCall&& other) noexcept : _queue(std::move(other._queue)), _id(other._id) {}

ServerCall& ServerCall::operator=(ServerCall&& other) noexcept {
    if (this != &other) {
        cancel();
        _queue = std::move(other._queue);
        _id = other._id;
    }
    return *this;
}

ServerCall::~ServerCall() {
    cancel();
}

void ServerCall::cancel() {
    if (const auto queue = std::exchange(_queue, {}).lock())
        queue->cancel(_id);
}

void ServerCall::detach() {
    if (const auto queue = std::exchange(_queue, {}).lock())
        queue->detach(_id);
}

bool ServerCall::isPending() const {
    const auto queue = _queue.lock();
    return queue && queue->contains(_id);
}

Server::Server() : _calls(std::make_shared<CallQueue>()) {}

Server::~Server() = default;

void Server::endSession() {
    HttpClient::instance().clearCookies();
    _calls->abandonDetached();
}

ServerCall Server::loginUser(const QString& email, const QString& password, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add(
        {Operations::LOGIN, arguments({email, password}), NO_LANE, std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::registerNewUser(const QString& email, const QString& password, const QString& accountDescriptor,
                                   const QString& firstSlotDescriptor, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    RemoteRequest request{Operations::REGISTER, arguments({email, password, accountDescriptor, firstSlotDescriptor}),
                          NO_LANE, std::move(onAnswer), std::move(onGiveUp)};
    // "Taken" may mean taken by an attempt of this very call whose answer was lost, which nobody here may have seen.
    // Then the same sign-in works, and finds the account as a registration leaves it. An older account stays taken,
    // since what comes next would be written over its first slot.
    request.checkAnswer = [email, password](const ReturnValue& answer) -> std::optional<RemoteCheck> {
        if (answer.error != ServerStatus::USERNAME_TAKEN)
            return std::nullopt;
        return RemoteCheck{Operations::LOGIN, arguments({email, password}), [answer](const ReturnValue& signedIn) {
                               return signedIn.succeeded() && isJustRegistered(signedIn.object) ? signedIn : answer;
                           }};
    };
    return _calls->add(std::move(request));
}

ServerCall Server::addNewLeague(int accountNum, const QString& descriptor, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::ADD_NEW_LEAGUE, arguments({accountNum, descriptor}), NO_LANE, std::move(onAnswer),
                        std::move(onGiveUp)});
}

ServerCall Server::setLeague(int leagueId, const QString& name, const QString& provider, const QString& accountNum,
                             OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::SET_LEAGUE,
                        arguments({leagueId, name, provider, Global::encodeEscapeCharacter(accountNum)}),
                        slotLane(leagueId), std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::resetLeague(int leagueId, int deletesLeft, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::RESET_LEAGUE, arguments({leagueId, deletesLeft}), slotLane(leagueId),
                        std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::updateSubscriptionType(int leagueId, const QString& descriptor, OnAnswer onAnswer,
                                          OnGiveUp onGiveUp) {
    return _calls->add({Operations::UPDATE_SUBSCRIPTION_TYPE, arguments({leagueId, descriptor}), slotLane(leagueId),
                        std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::saveLeagueSetup(int leagueId, const QString& document, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::SAVE_LEAGUE_SETUP, arguments({leagueId, document}), slotLane(leagueId),
                        std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::retrieveLeagueSetup(int leagueId, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::RETRIEVE_LEAGUE_SETUP, arguments({leagueId}), slotLane(leagueId),
                        std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::saveAccountSetup(int accountNum, const QString& document, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::SAVE_ACCOUNT_SETUP, arguments({accountNum, document}), accountLane(accountNum),
                        std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::retrieveAccountSetup(int accountNum, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::RETRIEVE_ACCOUNT_SETUP, arguments({accountNum}), accountLane(accountNum),
                        std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::getServerTime(OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::GET_SERVER_TIME, arguments(), NO_LANE, std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::getEnvironmentData(OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::ENVIRONMENT_DATA, arguments(), NO_LANE, std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::retrieveSportInfo(const QString& sport, const QString& document, OnAnswer onAnswer,
                                     OnGiveUp onGiveUp) {
    Operation operation = Operations::RETRIEVE_SPORT_INFO;
    if (document == SportInfo::Constants::PROVIDER_UPDATE_TIMES)
        operation.number = Operation::NEVER_REPORTED; // A background poll that the user did not ask for.
    return _calls->add({operation, arguments({sport, document}), NO_LANE, std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::retrieveStatProjections(const QString& sport, int providerIndex, int positionTypeOption,
                                           OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::RETRIEVE_STAT_PROJECTIONS, arguments({sport, providerIndex, positionTypeOption}),
                        NO_LANE, std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::retrieveProjectionData(const QString& name, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add(
        {Operations::RETRIEVE_PROJECTIONS, arguments({name}), NO_LANE, std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::retrieveProjectionTimestamp(const QString& name, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::RETRIEVE_PROJECTION_TIMESTAMP, arguments({name}), NO_LANE, std::move(onAnswer),
                        std::move(onGiveUp)});
}

ServerCall Server::submitTicket(const QString& email, const QString& code, const QByteArray& basicData,
                                const QByteArray& leagueData, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    const QString sender = email.isEmpty() ? AccountProfile::userID() : email;
    const auto stamped = [=] {
        return amf::Array{sender, code, QString::number(Global::currentTime()), basicData, leagueData};
    };
    return _calls->add({Operations::SUBMIT_TICKET, stamped, NO_LANE, std::move(onAnswer), std::move(onGiveUp)});
}

ServerCall Server::writeEmail(const QString& to, const QString& cc, const QString& bcc, const QString& subject,
                              const QString& body, const QString& replyTo, OnAnswer onAnswer, OnGiveUp onGiveUp) {
    return _calls->add({Operations::WRITE_EMAIL, arguments({to, cc, bcc, subject, body, "", replyTo}), NO_LANE,
                        std::move(onAnswer), std::move(onGiveUp)});
}

} // namespace tessellor
