#pragma once

#include "local_server/site_stand_in.h"
#include "platform/json_fwd.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace tessellor::local {

/// Plays the maker's gateway as far as it is the same for every site: it finds the operation, insists on its keys and
/// their order, and keeps the sessions. The sites add their scripts and their player lists.
class Gateway : public SiteStandIn {
public:
    /// Asking for this path makes every session expire, to watch the app sign in again.
    static constexpr auto EXPIRE_PATH = "/scrapper/expire-sessions";

    struct Operation {
        QString name;
        /// All of them, "r" included. One with "s" among them is answered only for a session that is open.
        QStringList keys;
        std::function<OrderedJson(const Request&)> answer;
    };

    explicit Gateway(const SiteContext& context);

    SiteOffer offer() const override { return {}; }

    /// `script` is a name such as "cbs-0.5".
    void addScript(const QString& script, std::vector<Operation> operations);
    /// `players` gives the list of player records.
    void addPlayerFeed(const QString& provider, std::function<OrderedJson()> players);

    /// A new session, good for that script only.
    QString openSession(const QString& script);
    void expireSessions() { _sessions.clear(); }

    /// The gateway's way to say no.
    static OrderedJson error(const QString& text);

private:
    Answer runScript(const QString& script, const std::vector<Operation>& operations, const Request& request) const;
    Answer playerFeed(const Request& request) const;

    Router& _router;
    std::map<QString, std::function<OrderedJson()>> _playerFeeds;
    /// Script and session.
    std::set<std::pair<QString, QString>> _sessions;
    int _sessionsOpened = 0;
};

} // namespace tessellor::local
