#include "local_server/application/application_server.h"

#include "league/services/global.h"
#include "platform/encoding.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string_view>

namespace tessellor::local {

namespace {

using ServerStatus::SUCCESS;

constexpr auto SESSION_COOKIE = "TESSELLOR_SESSION";
/// Whom the tickets and mails of callers who are not signed in are stored for.
constexpr auto GUESTS = "guests";
constexpr qint64 MINUTE = qint64(60) * 1000;
/// How often a call that waits for its turn asks again.
constexpr Millis TURN_POLL{20};

/// Which work the workers take first when they are all busy: the owner's sign-in from an address of his own, then
/// other sign-ins, then new accounts. Among the first, the account with fewer of them running goes first, so that each
/// account takes its turn however many addresses it is known from.
enum Priority : int { REGISTRATION_PRIORITY, SIGN_IN_PRIORITY, KNOWN_CALLER_PRIORITY };

int priorityOf(const Guesses::Check& check) {
    if (!check.isKnownCaller)
        return SIGN_IN_PRIORITY;
    return KNOWN_CALLER_PRIORITY + Guesses::MAX_KNOWN_CALLERS - std::clamp(check.round, 0, Guesses::MAX_KNOWN_CALLERS);
}

/// Bytes that are not UTF-8 arrive as U+FFFD, which would make two names, or two passwords, one.
bool carriesBrokenText(const QString& email, const QString& password) {
    return email.contains(QChar::ReplacementCharacter) || password.contains(QChar::ReplacementCharacter);
}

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

/// Nothing when the bytes are no zlib stream, or one that grows too large.
std::optional<QString> unpackSupportDocument(const QByteArray& packed) {
    const std::optional<QByteArray> text = zlibUncompress(packed, ApplicationServer::MAX_SUPPORT_DOCUMENT_BYTES);
    return text ? std::optional(Global::decodeEscapeCharacter(QString::fromUtf8(*text))) : std::nullopt;
}

/// Thrown to undo a write that does not fit.
struct NoRoom {};

/// A refusal changes nothing, so a repeat of it is carried out anew.
bool tookEffect(const amf::Answer& result) {
    const auto* value = std::get_if<amf::Value>(&result);
    return value && (*value)["error"].toText() == SUCCESS;
}

/// Our answers on the server's thread: an exception must not pass through Qt's event loop.
template <class Make>
Answer answerTo(Make make) {
    try {
        return make();
    } catch (const amf::Error& error) {
        return Answer::error(400, error.what());
    } catch (const std::runtime_error& error) {
        return Answer::error(500, error.what());
    }
}

} // namespace

struct ApplicationServer::Route {
    Operation operation;
    std::string_view signature;
    ReturnValue (ApplicationServer::*run)(Visit&);
    Subject subject = Subject::Anybody;
    /// All that a guest gets, for whom nothing is stored.
    const char* guestStatus = SUCCESS;
    /// Work that would hold up every other call, done on another thread before the call is carried out.
    Answer (ApplicationServer::*apart)(const amf::Call&, Visit&) = nullptr;
    /// A call that reads a published document, in place of `run`.
    struct Reading {
        QString (*name)(const Visit&) = nullptr;
        /// Only reads the visit and its document, so it may run apart.
        ReturnValue (*read)(const Visit&) = nullptr;
    } reading = {};
};

const ApplicationServer::Route* ApplicationServer::findRoute(const QString& operation) {
    using namespace Operations;
    using Self = ApplicationServer;
    static constexpr Route ROUTES[]{
        {LOGIN, "tt", &Self::login, Subject::Anybody, SUCCESS, &Self::checkPasswordApart},
        {REGISTER, "tttt", &Self::registerAccount, Subject::Anybody, SUCCESS, &Self::hashPasswordApart},
        {ADD_NEW_LEAGUE, "it", &Self::addNewLeague, Subject::Account},
        {SAVE_ACCOUNT_SETUP, "it", &Self::saveAccountSetup, Subject::Account},
        {RETRIEVE_ACCOUNT_SETUP, "i", &Self::retrieveAccountSetup, Subject::Account, ServerStatus::NO_ACCOUNT_INFO},
        {SET_LEAGUE, "ittt", &Self::setLeague, Subject::League},
        {RESET_LEAGUE, "ii", &Self::resetLeague, Subject::League},
        {UPDATE_SUBSCRIPTION_TYPE, "it", &Self::updateSubscriptionType, Subject::League},
        {SAVE_LEAGUE_SETUP, "it", &Self::saveLeagueSetup, Subject::League},
        {RETRIEVE_LEAGUE_SETUP, "i", &Self::retrieveLeagueSetup, Subject::League, ServerStatus::NO_LEAGUE_INFO},
        {GET_SERVER_TIME, "", &Self::getServerTime},
        {ENVIRONMENT_DATA,
         "",
         nullptr,
         Subject::Anybody,
         SUCCESS,
         nullptr,
         {[](const Visit&) { return QString(PublishedDocuments::ENVIRONMENT); }, &Self::environmentData}},
        {RETRIEVE_SPORT_INFO,
         "tt",
         nullptr,
         Subject::Anybody,
         SUCCESS,
         nullptr,
         {[](const Visit& visit) { return visit.text(1); }, &Self::retrieveSportInfo}},
        {RETRIEVE_STAT_PROJECTIONS,
         "tii",
         nullptr,
         Subject::Anybody,
         SUCCESS,
         nullptr,
         {[](const Visit& visit) { return PublishedDocuments::statProjectionsName(visit.number(1), visit.number(2)); },
          &Self::retrieveStatProjections}},
        {RETRIEVE_PROJECTIONS,
         "t",
         nullptr,
         Subject::Anybody,
         SUCCESS,
         nullptr,
         {[](const Visit& visit) { return visit.text(0); }, &Self::retrieveProjections}},
        {RETRIEVE_PROJECTION_TIMESTAMP,
         "t",
         nullptr,
         Subject::Anybody,
         SUCCESS,
         nullptr,
         {[](const Visit& visit) { return visit.text(0) + ".timestamp"; }, &Self::retrieveProjectionTimestamp}},
        {SUBMIT_TICKET, "tttbb", &Self::submitTicket, Subject::Anybody, SUCCESS, &Self::unpackTicketApart},
        {WRITE_EMAIL, "ttttttt", &Self::writeEmail},
    };
    const auto* route =
        std::ranges::find_if(ROUTES, [&](const Route& each) { return operation == each.operation.name; });
    return route != std::end(ROUTES) ? route : nullptr;
}

const ApplicationServer::Route* ApplicationServer::routeOf(const amf::Call& call) {
    const Route* route = call.destination == REMOTING_DESTINATION ? findRoute(call.operation) : nullptr;
    return route && fitsSignature(call.arguments, route->signature) ? route : nullptr;
}

ApplicationServer::ApplicationServer(const SampleWorld& world, Database& database, PublishedDocuments documents,
                                     qint64 maxStoredBytes, std::function<void()> onWorkApart)
    : _world(world),
      _database(database),
      _documents(std::move(documents)),
      _onWorkApart(std::move(onWorkApart)),
      _maxStoredBytes(maxStoredBytes),
      _repeatedCalls(database),
      _tickets(SUPPORT_CALLS_A_MINUTE, MINUTE),
      _mails(SUPPORT_CALLS_A_MINUTE, MINUTE),
      _guesses([&database](const QString& name, const QString& caller, qint64 when) {
          database.rememberCaller({name, caller, when}, Guesses::MAX_KNOWN_CALLERS, Guesses::KNOWN_FOR);
      }),
      _registrations(REGISTRATIONS_AN_HOUR, 60 * MINUTE) {
    for (const Database::KnownCaller& known : database.knownCallers())
        _guesses.recall(known.name, known.caller, known.when);
}

ApplicationServer::~ApplicationServer() {
    _answerTurns->isClosing = true;
}

Answer ApplicationServer::answerWith(const ReturnValue& result) {
    return {.contentType = amf::CONTENT_TYPE, .body = amf::encodeAnswer({}, toAmf(result))};
}

Answer ApplicationServer::handle(const Request& request) {
    if (request.method != "POST" || headerValue(request.headers, "Content-Type") != amf::CONTENT_TYPE)
        return Answer::error(400, "Only AMF is spoken here, by POST");
    return answerTo([&] {
        const amf::Call call = amf::decodeCall(request.body);
        const QString session = request.cookie(SESSION_COOKIE).value_or(QString());
        Visit visit{call.arguments, _database.accountOfSession(session), session, request.peer};
        const Route* route = routeOf(call);
        if (route && route->apart)
            return (this->*route->apart)(call, visit);
        if (route && route->reading.read)
            return readDocumentApart(*route, call, visit);
        return respondOnce(call, visit);
    });
}

Answer ApplicationServer::apart(std::function<QByteArray()> work, std::function<Answer(const QByteArray&)> then,
                                int priority, std::shared_ptr<AnswerTurns> turns) const {
    auto hasTurn = std::make_shared<std::atomic<bool>>(false);
    auto later = std::make_shared<const Answer::Later>(
        Answer::Later{.work =
                          [onWorkApart = _onWorkApart, work = std::move(work), turns, hasTurn] {
                              if (turns) {
                                  // Not for ever, so that a server that is going away is not kept waiting.
                                  while (!turns->free.try_acquire_for(std::chrono::milliseconds(100))) {
                                      if (turns->isClosing)
                                          return QByteArray();
                                  }
                                  *hasTurn = true;
                              }
                              if (onWorkApart)
                                  onWorkApart();
                              return work();
                          },
                      .then =
                          [then = std::move(then), turns, hasTurn](const QByteArray& result) {
                              if (hasTurn->exchange(false))
                                  turns->free.release();
                              return answerTo([&] { return then(result); });
                          },
                      .priority = priority,
                      .isBulk = turns != nullptr});
    return Answer{.later = std::move(later)};
}

Answer ApplicationServer::afterAWhile(std::function<Answer()> retry) {
    auto later = std::make_shared<const Answer::Later>(
        Answer::Later{.then = [retry = std::move(retry)](const QByteArray&) { return answerTo(retry); }});
    return Answer{.delay = TURN_POLL, .later = std::move(later)};
}

Answer ApplicationServer::checkInTurn(const amf::Call& call, const Visit& visit, Guesses::Check check,
                                      std::function<bool()> matches, std::function<Answer(bool)> then) {
    switch (_guesses.turn(check, _database.now())) {
    case Guesses::Turn::Refused: return reply(call, visit, toAmf({TOO_MANY}));
    case Guesses::Turn::Wait:
        return afterAWhile([this, call, visit, check, matches = std::move(matches), then = std::move(then)] {
            return checkInTurn(call, visit, check, matches, then);
        });
    case Guesses::Turn::Go: break;
    }
    const int priority = priorityOf(check);
    return apart([matches = std::move(matches)] { return QByteArray(matches() ? "1" : "0"); },
                 [this, check, then = std::move(then)](const QByteArray& verdict) {
                     const bool isRight = verdict == "1";
                     const qint64 pause = _guesses.checked(check, isRight, _database.now());
                     Answer answer = then(isRight);
                     answer.delay = Millis(pause);
                     return answer;
                 },
                 priority);
}

/// A password's hash takes long by design: it is worked out apart, so that a run of wrong sign-ins holds up nobody
/// else. A name that no account has is answered at once, as its answer says so anyway: a flood of them costs little.
Answer ApplicationServer::checkPasswordApart(const amf::Call& call, Visit& visit) {
    if (carriesBrokenText(visit.text(0), visit.text(1)))
        return reply(call, visit, toAmf({BAD_REQUEST}));
    const std::optional<int> account = _database.findAccount(visit.text(0));
    std::optional<StoredPassword> stored = account ? _database.storedPassword(*account) : std::nullopt;
    if (!stored)
        return respond(call, visit);
    return checkInTurn(
        call, visit, {Guesses::nameOf(*account), visit.caller},
        [stored = std::move(*stored), password = visit.text(1)] { return stored.matches(password); },
        [this, call, visit](bool matches) mutable {
            visit.passwordMatches = matches;
            return respond(call, visit);
        });
}

/// The same for a new account's password. A registration that names an account already there is a repeat only when
/// it brings that account's password.
Answer ApplicationServer::hashPasswordApart(const amf::Call& call, Visit& visit) {
    if (carriesBrokenText(visit.text(0), visit.text(1)))
        return reply(call, visit, toAmf({BAD_REQUEST}));
    if (visit.text(0).isEmpty() || visit.text(1).isEmpty() || visit.text(0).toUtf8().size() > MAX_EMAIL_BYTES)
        return respond(call, visit);
    // The same call once more while the first is being worked out waits for the first's answer.
    const std::optional<QByteArray> key = RepeatedCalls::keyOf(call, visit.session);
    if (key && _registering.contains(*key))
        return afterAWhile([this, call, visit]() mutable { return hashPasswordApart(call, visit); });
    if (const std::optional<int> account = _database.findAccount(visit.text(0))) {
        std::optional<RepeatedCalls::Kept> first = _repeatedCalls.firstAnswer(call, visit.session);
        std::optional<StoredPassword> stored = _database.storedPassword(*account);
        if (!first || first->account != account || !stored)
            return respond(call, visit);
        // As good as a sign-in, so it is limited like one.
        return checkInTurn(
            call, visit, {Guesses::nameOf(*account), visit.caller},
            [stored = std::move(*stored), password = visit.text(1)] { return stored.matches(password); },
            [this, call, visit, account = *account, first = std::move(*first)](bool matches) mutable {
                if (!matches)
                    return respond(call, visit);
                // The first answer's session is known only by its hash: the repeat gets one of its own.
                visit.newSession = _database.openSession(account);
                visit.signedIn = account;
                return reply(call, visit, first.answer);
            });
    }
    if (_registrationsRunning >= REGISTRATIONS_AT_ONCE || !_registrations.take(visit.caller, _database.now()))
        return reply(call, visit, toAmf({TOO_MANY}));
    ++_registrationsRunning;
    if (key)
        _registering.insert(*key);
    auto made = std::make_shared<StoredPassword>();
    return apart(
        [made, password = visit.text(1), rounds = _database.passwordRounds()] {
            *made = StoredPassword::make(password, rounds);
            return QByteArray();
        },
        [this, call, visit, made, key](const QByteArray&) mutable {
            --_registrationsRunning;
            if (key)
                _registering.erase(*key);
            visit.newPassword = *made;
            return respond(call, visit);
        },
        REGISTRATION_PRIORITY);
}

/// Inflating takes long for a large document. A repeat is not unpacked again, nor counted.
Answer ApplicationServer::unpackTicketApart(const amf::Call& call, Visit& visit) {
    if (std::optional<RepeatedCalls::Kept> first = _repeatedCalls.firstAnswer(call, visit.session))
        return reply(call, visit, first->answer);
    if (!_tickets.take(visit.caller, _database.now()))
        return reply(call, visit, toAmf({TOO_MANY}));
    auto unpacked = std::make_shared<UnpackedTicket>();
    return apart(
        [unpacked, basicData = visit.arguments[3].toBytes(), leagueData = visit.arguments[4].toBytes()] {
            const std::optional<QString> basic = unpackSupportDocument(basicData);
            const std::optional<QString> league = basic ? unpackSupportDocument(leagueData) : std::nullopt;
            if (basic && league)
                *unpacked = {SUCCESS, *basic, *league};
            else
                unpacked->status = BAD_REQUEST;
            return QByteArray();
        },
        [this, call, visit, unpacked](const QByteArray&) mutable {
            visit.ticket = unpacked;
            return respondOnce(call, visit);
        });
}

/// A large document takes long to generate and compress, and its answer to write out: it is built apart, once, and
/// each answer is encoded apart from what was built. Only a few answers are made at a time, each until the server's
/// thread has it: a flood of such calls would otherwise pile up answers faster than the host can count and send them.
Answer ApplicationServer::readDocumentApart(const Route& route, const amf::Call& call, Visit& visit) {
    const Route::Reading& reading = route.reading;
    visit.document = _documents.find(reading.name(visit));
    return apart(
        [call, visit, read = reading.read] {
            if (visit.document)
                visit.document->build();
            return amf::encodeAnswer(call, toAmf(read(visit)));
        },
        [](const QByteArray& packet) { return Answer{.contentType = amf::CONTENT_TYPE, .body = packet}; }, 0,
        _answerTurns);
}

Answer ApplicationServer::respondOnce(const amf::Call& call, Visit& visit) {
    if (std::optional<RepeatedCalls::Kept> first = _repeatedCalls.firstAnswer(call, visit.session))
        return reply(call, visit, first->answer);
    return respond(call, visit);
}

/// What the call did and what it answered are stored together, or neither is. The answer kept for a repeat counts for
/// whom the call stored for: one that does not fit undoes the call.
Answer ApplicationServer::respond(const amf::Call& call, Visit& visit) {
    return answerTo([&] {
        Answer answer;
        try {
            _database.atomically([&] {
                _repeatedCalls.forgetExpired();
                const amf::Answer result = dispatch(call, visit);
                if (tookEffect(result) && RepeatedCalls::takesEffectOnce(call.operation)) {
                    const QString owner = visit.signedIn ? Database::storerOf(*visit.signedIn) : ownerOf(visit);
                    const qint64 before = _database.storedBytesOf(owner);
                    _repeatedCalls.keep(call, visit.session, result, owner, visit.signedIn);
                    if (!fits(owner, before, _database.storedBytesOf(owner), false))
                        throw NoRoom{};
                }
                answer = reply(call, visit, result);
            });
        } catch (const NoRoom&) {
            // The session that the call opened is undone with the rest.
            visit.newSession.clear();
            visit.signedIn.reset();
            answer = reply(call, visit, toAmf({STORAGE_FULL}));
        }
        return answer;
    });
}

Answer ApplicationServer::reply(const amf::Call& call, const Visit& visit, const amf::Answer& result) const {
    Answer answer{.contentType = amf::CONTENT_TYPE, .body = amf::encodeAnswer(call, result)};
    if (!visit.newSession.isEmpty()) {
        // The sites share our host, and have no business seeing this cookie.
        const QString cookie = QString("%1=%2; Path=%3; HttpOnly").arg(SESSION_COOKIE, visit.newSession, REMOTING_PATH);
        answer.headers.emplace_back("Set-Cookie", cookie.toUtf8());
    }
    return answer;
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
    if (visit.text(0).isEmpty() || visit.text(1).isEmpty() || visit.text(0).toUtf8().size() > MAX_EMAIL_BYTES)
        return {BAD_REQUEST};
    if (_database.findAccount(visit.text(0)))
        return {ServerStatus::USERNAME_TAKEN};
    int account = 0;
    try {
        _database.atomically([&] {
            account = _database.addAccount(visit.text(0), visit.newPassword.value(), visit.text(2));
            _database.addLeague(account, {.subscription = visit.text(3)});
            const QString owner = Database::storerOf(account);
            if (!fits(owner, 0, _database.storedBytesOf(owner), true))
                throw NoRoom{};
        });
    } catch (const NoRoom&) {
        return {STORAGE_FULL};
    }
    return signIn(visit, account);
}

ReturnValue ApplicationServer::signIn(Visit& visit, int account) {
    visit.newSession = _database.openSession(account);
    visit.signedIn = account;
    amf::Array rows;
    for (const League& league : _database.leaguesOf(account))
        rows.push_back(rowOf(league, account));
    rows.emplace_back(amf::Object{{}, {{"id", account}, {"type", _database.descriptorOf(account)}}});
    return {SUCCESS, rows};
}

ReturnValue ApplicationServer::addNewLeague(Visit& visit) {
    const int account = visit.number(0);
    if (_database.leagueCount(account) >= MAX_SLOTS)
        return {STORAGE_FULL};
    League league;
    ReturnValue stored =
        storing(ownerOf(visit), [&] { league = _database.addLeague(account, {.subscription = visit.text(1)}); });
    if (stored.error == SUCCESS)
        stored.object = rowOf(league, account);
    return stored;
}

ReturnValue ApplicationServer::setLeague(Visit& visit) {
    return storing(ownerOf(visit), [&] {
        _database.setLeague(visit.number(0), visit.text(1), visit.text(2),
                            Global::decodeEscapeCharacter(visit.text(3)));
    });
}

ReturnValue ApplicationServer::resetLeague(Visit& visit) {
    const int leagueId = visit.number(0);
    // A team-rating slot is emptied at no cost.
    const std::vector<League> held = _database.leaguesOf(_database.ownerOf(leagueId).value_or(0));
    const auto slot = std::ranges::find(held, leagueId, &League::leagueId);
    if (slot != held.end() && slot->deletesAllowed <= 0 && slot->kind() != SlotKind::TeamRating)
        return {NO_DELETES_LEFT};
    _database.resetLeague(leagueId, std::clamp(visit.number(1), 0, MAX_DELETES_ALLOWED));
    return {SUCCESS};
}

ReturnValue ApplicationServer::updateSubscriptionType(Visit& visit) {
    return storing(ownerOf(visit), [&] { _database.setDescriptor(visit.number(0), visit.text(1)); });
}

ReturnValue ApplicationServer::saveLeagueSetup(Visit& visit) {
    return storing(ownerOf(visit),
                   [&] { _database.setLeagueSetup(visit.number(0), Global::decodeEscapeCharacter(visit.text(1))); });
}

ReturnValue ApplicationServer::retrieveLeagueSetup(Visit& visit) {
    return found(_database.leagueSetup(visit.number(0)), ServerStatus::NO_LEAGUE_INFO);
}

ReturnValue ApplicationServer::saveAccountSetup(Visit& visit) {
    return storing(ownerOf(visit),
                   [&] { _database.setAccountSetup(visit.number(0), Global::decodeEscapeCharacter(visit.text(1))); });
}

ReturnValue ApplicationServer::retrieveAccountSetup(Visit& visit) {
    return found(_database.accountSetup(visit.number(0)), ServerStatus::NO_ACCOUNT_INFO);
}

ReturnValue ApplicationServer::getServerTime(Visit&) {
    return {SUCCESS, static_cast<double>(_world.now())};
}

namespace {

std::optional<QByteArray> plainOf(const BuiltDocument* document) {
    return document ? std::optional(document->plain()) : std::nullopt;
}

std::optional<QByteArray> compressedOf(const BuiltDocument* document) {
    return document ? std::optional(document->compressed()) : std::nullopt;
}

} // namespace

ReturnValue ApplicationServer::environmentData(const Visit& visit) {
    return found(plainOf(visit.document.get()));
}

ReturnValue ApplicationServer::retrieveSportInfo(const Visit& visit) {
    if (visit.text(0) != Global::SPORT)
        return {NOT_FOUND};
    return found(compressedOf(visit.document.get()));
}

ReturnValue ApplicationServer::retrieveStatProjections(const Visit& visit) {
    if (visit.text(0) != Global::SPORT)
        return {NOT_FOUND};
    return found(compressedOf(visit.document.get()));
}

ReturnValue ApplicationServer::retrieveProjections(const Visit& visit) {
    const BuiltDocument* document = visit.document.get();
    return found(visit.text(0).endsWith(".compressed") ? compressedOf(document) : plainOf(document));
}

ReturnValue ApplicationServer::retrieveProjectionTimestamp(const Visit& visit) {
    const std::optional<QByteArray> seconds = plainOf(visit.document.get());
    return found(seconds ? std::optional(seconds->trimmed().toDouble()) : std::nullopt);
}

ReturnValue ApplicationServer::submitTicket(Visit& visit) {
    const UnpackedTicket& ticket = *visit.ticket;
    if (ticket.status != SUCCESS)
        return {ticket.status};
    const SupportRequest request{visit.text(0), visit.text(1), visit.text(2), ticket.basicData, ticket.leagueData};
    return storing(ownerOf(visit), [&] { _database.addSupportRequest(request, ownerOf(visit)); });
}

ReturnValue ApplicationServer::writeEmail(Visit& visit) {
    if (!_mails.take(visit.caller, _database.now()))
        return {TOO_MANY};
    qsizetype length = 0;
    for (const amf::Value& text : visit.arguments)
        length += text.toText().size();
    if (length > MAX_MAIL_LENGTH)
        return {BAD_REQUEST};
    const Mail mail{.to = visit.text(0), .subject = visit.text(3), .body = visit.text(4)};
    return storing(ownerOf(visit), [&] { _database.addMail(mail, ownerOf(visit)); });
}

/// Callers who are not signed in share one part, since their address is theirs to choose.
QString ApplicationServer::ownerOf(const Visit& visit) {
    return visit.account ? Database::storerOf(*visit.account) : QString(GUESTS);
}

ReturnValue ApplicationServer::storing(const QString& owner, const std::function<void()>& write) {
    try {
        _database.atomically([&] {
            const qint64 before = _database.storedBytesOf(owner);
            write();
            if (!fits(owner, before, _database.storedBytesOf(owner), false))
                throw NoRoom{};
        });
    } catch (const NoRoom&) {
        return {STORAGE_FULL};
    }
    return {SUCCESS};
}

/// Nothing stored is given up to make room: a caller past a bound is refused until the owner clears the database.
/// An account within its own share always fits, as room for the shares of all the accounts that may be is kept apart
/// from the room that they share beyond them.
bool ApplicationServer::fits(const QString& owner, qint64 before, qint64 after, bool isNewAccount) const {
    if (owner == GUESTS)
        return after <= before || after <= guestsShare();
    if (isNewAccount && _database.accountsUse(ownShare()).accounts > MAX_ACCOUNTS)
        return false;
    if (!isNewAccount && after <= before)
        return true;
    if (after <= ownShare())
        return true;
    if (after > mostForAnAccount())
        return false;
    const qint64 sharedBeyond =
        _maxStoredBytes - guestsShare() - MAX_ACCOUNTS * ownShare() - _database.storedBytesOf({});
    return _database.accountsUse(ownShare()).beyond <= sharedBeyond;
}

} // namespace tessellor::local
