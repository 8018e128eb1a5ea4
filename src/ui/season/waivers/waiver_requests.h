#pragma once

#include "engines/waiver_rec.h"
#include "platform/signal.h"
#include "platform/timer.h"
#include "ui/season/waivers/waiver_progress.h"

#include <vector>

namespace tessellor {

/// Carries the user's claims to MyFantasyLeague, one at a time. While one send is pending, any other is ignored.
class WaiverRequests {
public:
    static constexpr auto moduleID = "WR";

    /// Only MyFantasyLeague takes claims from us.
    static bool isOffered();

    /// Asks the user, makes the move and, if the site accepts it, loads the league anew.
    void confirmSetWaiver(const WaiverRec& move);
    /// Asks the user and sends the claims in turn. A refusal does not hold up the rest; a site that does not answer
    /// does.
    void confirmSubmission(std::vector<WaiverRec> claims);
    /// Sends no more, and stops waiting for the site.
    void cancel();

    bool isPending() const { return _wait.isActive(); }
    /// Of a submission.
    WaiverProgress* progress() { return &_progress; }

    /// A send has begun or ended.
    Signal<> pendingChanged;

private:
    bool canSend() const;
    void send(const WaiverRec& move, Task onEnded);
    void addAndDrop(const WaiverRec& move);
    void submit(const std::vector<WaiverRec>& claims);
    void sendNextClaim();
    void onClaimEnded();
    void showProgress();

    std::vector<WaiverRec> _claims;
    std::size_t _waiverRequestIndex = 0;
    bool _wereAllAccepted = true;
    WaiverProgress _progress;
    Timer _wait;
    Timer _progressRefresh;
};

} // namespace tessellor
