#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "sites/lineup_sender.h"
#include "sites/retrying_request.h"
#include "sites/rtfs/session.h"

#include <vector>

namespace tessellor {

/// Sets the user's starters in the session of the last load, and then reads the lineups of all teams back. It never
/// signs in by itself.
class RealTimeFantasySportsSetLineup final : public LineupSender,
                                             public SingleInstance<RealTimeFantasySportsSetLineup> {
public:
    static constexpr auto moduleID = "RTFSSETLINEUPAPI";

    RealTimeFantasySportsSetLineup();

    void setLineup(const std::vector<LineupChoice>& rows) override;

private:
    void send(const QString& starterItems);
    void onAnswer(const QByteArray& answer);
    void refuse(const QString& reason);
    void giveUp();
    void rereadLineups();
    void onLeagueClosed();

    rtfs::Session _session; ///< That of the send.
    /// Another league has been opened, or the user has logged off, since the send began.
    bool _isLeagueClosed = false;
    RetryingRequest _send;
    RetryingRequest _reread;
    Subscription _cancellation;
};

} // namespace tessellor
