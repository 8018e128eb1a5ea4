/*
 * Routes the calls for the site scripts and the shared player list, and keeps the sessions that
 * the scripts check. Sites add their operations and feeds first; a request then passes the checks
 * on operation, keys and session before the site's own function answers it.
 */
#include "local_server/gateway/gateway.h"

#include "platform/json.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessellor::local {
namespace {

/// Whether the query is the dummy key, exactly these keys, and the time.
bool hasKeys(const Request& request, const QStringList& keys) {
    // For the keys r and c this matches a target ending in "?1=1&r=llist&c=abc&1700". Values may
    // be empty, but a missing, extra or reordered key fails.
    QString pattern = R"(\?1=1)";
    for (const QString& key : keys)
        pattern += '&' + key + "=[^&]*";
    return QRegularExpression(pattern + R"(&\d+$)").match(QString::fromLatin1(request.target)).hasMatch();
}

} // namespace

Gateway::Gateway(const SiteContext& context) : _router(context.router) {
    _router.mount("/scrapper/allplayers.cgi", [this](const Request& request) { return playerFeed(request); });
    _router.mount(EXPIRE_PATH, [this](const Request&) {
        expireSessions();
        return Answer::text("All gateway sessions have expired.\n");
    });
}

void Gateway::addScript(const QString& script, std::vector<Operation> operations) {
    _router.mount("/scrapper/" + script + ".cgi",
                  [this, script, operations = std::move(operations)](const Request& request) {
                      return runScript(script, operations, request);
                  });
}

void Gateway::addPlayerFeed(const QString& provider, std::function<OrderedJson()> players) {
    // Adding a provider again replaces its earlier feed.
    _playerFeeds[provider] = std::move(players);
}

QString Gateway::openSession(const QString& script) {
    // The counter runs on when sessions expire, so an expired name is never given out again.
    const QString session = "session" + QString::number(++_sessionsOpened);
    _sessions.emplace(script, session);
    return session;
}

OrderedJson Gateway::error(const QString& text) {
    return {{"error", text}};
}

Answer Gateway::runScript(const QString& script, const std::vector<Operation>& operations,
                          const Request& request) const {
    const auto operation = std::ranges::find(operations, request.query("r").value_or(""), &Operation::name);
    if (operation == operations.end())
        return Answer::error(400, "Unknown operation");
    // This comes before the session check, so a malformed call gets a 400 even when its session
    // has expired.
    if (request.method != "GET" || !hasKeys(request, operation->keys))
        return Answer::error(400,
                             "Expected a GET with the keys " + operation->keys.join(", ").toUtf8() + " and the time");
    // The script is part of the lookup, so a session from another script fails here. Operations
    // without "s" skip the check.
    if (const auto session = request.query("s"); session && !_sessions.contains({script, *session}))
        return Answer::json(writeJson(error("Invalid Session ID")));
    return Answer::json(writeJson(operation->answer(request)));
}

Answer Gateway::playerFeed(const Request& request) const {
    const auto feed = _playerFeeds.find(request.query("provider").value_or(""));
    if (feed == _playerFeeds.end())
        return Answer::error(400, "Unknown provider");
    OrderedJson answer;
    // The feed is called anew for each request and wrapped in an array with one object.
    answer[0]["allPlayers"] = feed->second();
    return Answer::json(writeJson(answer));
}

} // namespace tessellor::local
