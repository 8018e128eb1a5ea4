#pragma once

#include <QString>

namespace tessellor {

enum class SignInResult {
    Failed,
    SignedIn,
    Pending, ///< A sign-in is running, or none has been started.
};

/// The outcome of signing in to a league site. Forms, loads and senders all poll it, and see the latest sign-in whoever
/// started it. A sign-in reports its own failures, except for a refused password.
class SiteAuthentication {
public:
    static constexpr auto INVALID_CREDENTIALS = "Invalid username or password";

    SiteAuthentication(const SiteAuthentication&) = delete;
    SiteAuthentication& operator=(const SiteAuthentication&) = delete;
    virtual ~SiteAuthentication() = default;

    /// Drops a running sign-in and forgets the last outcome. An override calls this one too.
    virtual void clear() { begin(); }

    SignInResult AuthenticationResult() const { return _result; }
    /// The sign-in failed because the site did not accept the user name and password.
    bool wasRefused() const { return _wasRefused; }
    /// `INVALID_CREDENTIALS` after a refusal, and otherwise empty.
    QString AuthenticationFailureMessage() const { return _wasRefused ? INVALID_CREDENTIALS : QString(); }
    /// How often the running sign-in has been repeated.
    virtual int RetryCount() const = 0;

protected:
    SiteAuthentication() = default;

    void begin() { setOutcome(SignInResult::Pending, false); }
    void succeed() { setOutcome(SignInResult::SignedIn, false); }
    void refuse() { setOutcome(SignInResult::Failed, true); }
    void fail() { setOutcome(SignInResult::Failed, false); }

private:
    void setOutcome(SignInResult result, bool refused) {
        _result = result;
        _wasRefused = refused;
    }

    SignInResult _result = SignInResult::Pending;
    bool _wasRefused = false;
};

} // namespace tessellor
