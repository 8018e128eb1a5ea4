#pragma once

#include "local_server/stand_in/stand_in.h"

#include <functional>
#include <limits>
#include <map>
#include <vector>

namespace tessellor::local {

/// A way for a request to go wrong. With the first four the stand-in never sees the request; with the others it has
/// carried it out.
enum class Fault {
    Refuse,
    ErrorStatus,
    EchoingError, ///< An error page that quotes the request's address and cookies.
    Replace,
    HangUp,
    Silence,
    Truncate,
    Halve, ///< Like `Truncate`, but nothing in the transport gives it away.
    Garble,
    Delay,
};

/// Makes some of the coming requests go wrong.
struct Script {
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    Fault fault = Fault::Refuse;
    QByteArray matching; ///< Only requests whose target or body holds this.
    int times = 1;
    int skip = 0;       ///< Matching requests to let through first.
    Millis delay{1000}; ///< For `Delay`.
    Answer answer;      ///< For `Replace`.
    /// Where `matching` is too blunt: only requests for which this holds too.
    std::function<bool(const Request&)> selecting{};
};

/// Hands each request to the stand-in mounted at its path, records it, and plays the scripted faults. Both the real
/// HTTP server and the tests' virtual network end here.
class Router {
public:
    /// The longest prefix of a request's path wins. A path that nothing is mounted at gets status 404.
    void mount(const QString& pathPrefix, StandIn standIn);
    Answer handle(const Request& request);

    void script(Script script) { _scripts.push_back(std::move(script)); }
    void clearScripts() { _scripts.clear(); }

    /// The requests that arrived, oldest first, whose target or body holds `matching`. Refused ones count too.
    std::vector<Request> requests(const QByteArray& matching = {}) const;
    int count(const QByteArray& matching = {}) const { return static_cast<int>(requests(matching).size()); }
    void clearRequests() { _requests.clear(); }
    /// A server that runs for days has no use for the record.
    void setRecording(bool isRecording) { _isRecording = isRecording; }

private:
    std::optional<Script> takeScriptFor(const Request& request);
    Answer dispatch(const Request& request) const;

    std::map<QString, StandIn> _standIns;
    std::vector<Script> _scripts;
    std::vector<Request> _requests;
    bool _isRecording = true;
};

} // namespace tessellor::local
