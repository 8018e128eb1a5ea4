#include "local_server/stand_in/router.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace tessellor::local {
namespace {

// The target is compared as it was sent, still percent-encoded and with its query. An empty text
// matches every request.
bool matches(const Request& request, const QByteArray& text) {
    return text.isEmpty() || request.target.contains(text) || request.body.contains(text);
}

/// A fault meant for an answer that is still being worked out is played when it is there.
Answer spoilWhenDone(Answer answer, const std::function<void(Answer&)>& spoil) {
    // Spoiling now would be lost, since `then` produces a fresh answer. The copy keeps the work
    // and wraps `then`, which may itself return another unfinished answer; the recursion wraps
    // that too, until one without `later` is spoiled, once.
    if (const std::shared_ptr<const Answer::Later> later = answer.later) {
        Answer::Later spoiled = *later;
        spoiled.then = [later, spoil](const QByteArray& result) { return spoilWhenDone(later->then(result), spoil); };
        answer.later = std::make_shared<const Answer::Later>(std::move(spoiled));
        return answer;
    }
    spoil(answer);
    return answer;
}

} // namespace

void Router::mount(const QString& pathPrefix, StandIn standIn) {
    _standIns[pathPrefix] = std::move(standIn);
}

Answer Router::handle(const Request& request) {
    if (_isRecording)
        _requests.push_back(request);
    const std::optional<Script> script = takeScriptFor(request);
    if (!script)
        return dispatch(request);

    const auto spoiled = [&](const std::function<void(Answer&)>& spoil) {
        return spoilWhenDone(dispatch(request), spoil);
    };
    switch (script->fault) {
    case Fault::Refuse: return {.delivery = Answer::Refused};
    case Fault::ErrorStatus: return Answer::error(503, "Service unavailable");
    case Fault::EchoingError:
        return Answer::error(500, "Cannot serve " + request.target + " to " + headerValue(request.headers, "Cookie"));
    case Fault::Replace: return script->answer;
    case Fault::HangUp: return spoiled([](Answer& answer) { answer.delivery = Answer::HangUp; });
    case Fault::Silence: return spoiled([](Answer& answer) { answer.delivery = Answer::Silence; });
    case Fault::Truncate: return spoiled([](Answer& answer) { answer.delivery = Answer::Truncated; });
    // The delivery is left as it was; a body of 7 bytes keeps 3.
    case Fault::Halve: return spoiled([](Answer& answer) { answer.body.truncate(answer.body.size() / 2); });
    case Fault::Garble: return spoiled([](Answer& answer) { answer.body = "\x7f\xfe<{[ noise \xff"; });
    case Fault::Delay: return spoiled([delay = script->delay](Answer& answer) { answer.delay += delay; });
    }
    Q_UNREACHABLE();
}

std::vector<Request> Router::requests(const QByteArray& matching) const {
    std::vector<Request> found;
    std::ranges::copy_if(_requests, std::back_inserter(found),
                         [&](const Request& request) { return matches(request, matching); });
    return found;
}

// The first script that fits and has nothing left to skip takes the request; later ones do not see
// it, so their counts stay as they are. With skip 2 and times 1, two matching requests pass, the
// third fails and the script is then spent.
std::optional<Script> Router::takeScriptFor(const Request& request) {
    for (Script& script : _scripts) {
        if (script.times == 0 || !matches(request, script.matching) || (script.selecting && !script.selecting(request)))
            continue;
        if (script.skip > 0) {
            // A skipped request is still offered to the scripts after this one.
            --script.skip;
            continue;
        }
        --script.times;
        return script;
    }
    return std::nullopt;
}

// Walking the sorted map backwards meets the longest fitting prefix first. Prefixes are compared
// as plain text, so "/a" also takes "/ab" unless something longer is mounted there.
Answer Router::dispatch(const Request& request) const {
    const QString path = request.path();
    // A longer prefix sorts after a shorter one.
    const auto mounted = std::find_if(_standIns.rbegin(), _standIns.rend(),
                                      [&](const auto& entry) { return path.startsWith(entry.first); });
    return mounted == _standIns.rend() ? Answer::error(404, "Nothing is served here") : mounted->second(request);
}

} // namespace tessellor::local
