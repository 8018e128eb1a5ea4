#pragma once

#include "engines/drop_player.h"
#include "platform/signal.h"
#include "platform/timer.h"
#include "ui/season/trade_evaluation/trade_verdict.h"

#include <array>
#include <vector>

namespace tessellor {

/// Hears every projection provider on one trade: it has the league calculated again from that provider's projections
/// alone, and at the end from the user's blend. It shows its progress in a dialog, and leaves the user's blend in force
/// however it ends.
class TradeEvaluation {
public:
    static constexpr auto moduleID = "VX";

    struct Side {
        int teamID = 0;
        std::vector<DropPlayer> given;
    };
    using Trade = std::array<Side, 2>;

    /// The providers that have released projections, by their index in the sport data.
    static std::vector<int> releasedProviders();

    void start(Trade trade);
    /// For a league that is going: it is not calculated again.
    void abandon();

    bool isRunning() const { return _wait.isActive(); }
    const Trade& trade() const { return _trade; }
    const std::vector<int>& providers() const { return _usedProjectionProviders; }
    /// Of the first so many `providers`. Empty after a calculation has failed, for then no verdict can be given.
    const std::vector<ProviderOpinion>& opinions() const { return _opinions; }

    /// There is one more opinion, or none any longer.
    Signal<> progressed;
    /// The league is back under the user's blend. Not sent after `abandon`.
    Signal<> finished;

private:
    void hearNextProvider();
    void recalculate(Task then);
    void runTradeArbitrator();
    void restoreBlend();
    void finish();

    Trade _trade;
    std::vector<int> _usedProjectionProviders;
    std::vector<ProviderOpinion> _opinions;
    Timer _wait;
};

} // namespace tessellor
