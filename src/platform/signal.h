#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tessellor {

/// Keeps a listener connected to a `Signal` for as long as it lives. It may outlive the signal.
using Subscription = std::shared_ptr<void>;

/// A notice that any number of listeners receive, at once and in the order in which they connected. It is how a
/// folder reaches code that it must not know.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription connect(Listener listener) {
        std::erase_if(_listeners, [](const auto& held) { return held.expired(); });
        auto subscription = std::make_shared<Listener>(std::move(listener));
        _listeners.push_back(subscription);
        return subscription;
    }

    /// Listeners may connect and disconnect while they are being called.
    void operator()(Args... args) const {
        for (const auto listeners = _listeners; const auto& held : listeners) {
            if (const auto listener = held.lock())
                (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> _listeners;
};

} // namespace tessellor
