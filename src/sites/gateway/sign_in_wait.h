#pragma once

#include "platform/timer.h"
#include "server/league.h"

namespace tessellor::gateway {

class SignIn;

/// The account's slot with that number. Where there is none, a slot that belongs to nobody stands in for it.
LeaguePtr slotWithId(int dbLeagueID, const QString& accountNum);
/// A slot for which a wait signs in with the account's credentials and stores nothing.
LeaguePtr slotWithoutLeague(int dbLeagueID);

/// Gets a new session for a request that cannot go on without one. It asks the user again for as long as the site
/// refuses his password, and stores session and credentials in the slot once they work.
class SignInWait {
public:
    /// New sessions in a row that the gateway may turn down before we stop asking for more.
    static constexpr int RENEWAL_LIMIT = 5;

    explicit SignInWait(SignIn& signIn) : _signIn(signIn) {}
    SignInWait(const SignInWait&) = delete;
    SignInWait& operator=(const SignInWait&) = delete;

    /// Cancels, and says for whom the waits from now on are. A slot with an empty account string is left as it is.
    /// `onFailed` runs when a sign-in has failed for good, which it reports itself, or the user has declined to sign
    /// in.
    void prepare(LeaguePtr slot, Task onFailed);
    /// Also drops a sign-in that this wait has started, but not one that a form has.
    void cancel();

    /// Signs in with the stored credentials, then runs `next`.
    void signIn(Task next);
    /// The same for a session that the gateway has turned down. False, with nothing started, beyond `RENEWAL_LIMIT`.
    [[nodiscard]] bool renewSession(Task next);
    /// To be called for every proper answer, which ends a run of renewals.
    void resetRenewals() { _renewals = 0; }
    /// The site has refused the stored credentials: asks the user for others, and runs `next` once he has signed in.
    void askForCredentials(Task next);

private:
    void loadFunctionOnAuthenticationPassed(Task next);
    void storeInSlot();

    SignIn& _signIn;
    LeaguePtr _slot;
    Task _onFailed;
    int _renewals = 0;
    /// The `SignIn::generation` of the sign-in that this wait started last.
    int _ownSignIn = -1;
    Timer _timer;
};

} // namespace tessellor::gateway
