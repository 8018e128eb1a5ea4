#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"
#include "server/server.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessellor {

namespace AutoCycleMode {
inline constexpr auto AUTO_PILOT = "auto-pilot";
inline constexpr auto CO_PILOT = "co-pilot"; ///< Legal, but it sets nothing off.
} // namespace AutoCycleMode

namespace AutoCycleFunction {
inline constexpr auto LINEUP = "lineup";
} // namespace AutoCycleFunction

/// What a league is told when the cycle is handed to it.
struct Cycle {
    double id = 0; ///< When the cycle started, by the server's clock.
    QString autoCycleMode;
    QString autoCycleFunction;
    std::vector<int> dbLeagueIdsToProcess; ///< The slots of this batch, in order.
    int tabIndex = 0;                      ///< Which batch this is.
    int numberOfLeagues = 0;               ///< In all batches together.
};

/// The auto-pilot, which sets the lineups of several leagues in turn. It moves on by writing the `Cycle` into the next
/// league's stored set-up; loading that league picks it up, and the first save afterwards removes it. A long cycle is
/// split into about ten batches, each of which runs in a browser tab of its own.
class AutoCycle : public SingleInstance<AutoCycle> {
public:
    static constexpr auto moduleID = "AUTOCYCLE";

    AutoCycle();

    const Cycle& cycle() const { return _cycle; }
    /// The auto-pilot is setting lineups.
    bool isOn() const;
    /// The loaded league has had its turn, so its lineup is not to be sent again.
    bool hasContinued() const { return _hasContinued; }

    /// Starts a cycle over the account's leagues on the loaded league's site.
    void initiateAutoCycle(const QString& mode, const QString& function);
    /// Splits off what this batch should not keep, and hands it over.
    void loadNextTab();
    /// Hands the cycle to the next league of the batch, or ends it after the last. Only the first call for a loaded
    /// league counts.
    void continueAutoCycle();

    /// For the lineup page, once its lineup has been sent or cannot be: records that, saves and continues.
    void completeLeague();
    /// For the error dialog. During a start-up run under the auto-pilot the error is recorded in place of being shown,
    /// the cycle continues, and the answer is true.
    bool divertError(const QString& text);

    /// Drops a hand-over to the next league that is under way.
    void cancel();
    /// Switches the auto-pilot off. A sign-off does this too.
    void clear();
    void completeAutoCycle() { clear(); }

private:
    /// Writes `cycle` into a slot's stored set-up, through `call`, and runs `then` if that worked.
    static void handOver(ServerCall& call, int leagueId, const Cycle& cycle, const Task& then);
    void goOnAfter(std::optional<int> leagueId);
    void saveAndContinue();

    Cycle _cycle;
    bool _hasContinued = false;
    ServerCall _nextTab;
    ServerCall _nextLeague;
    Timer _wait;
    std::vector<Subscription> _subscriptions;
};

} // namespace tessellor
