#pragma once

#include "platform/single_instance.h"
#include "sites/lineup_sender.h"
#include "sites/mfl/sender.h"

#include <QStringList>

#include <vector>

namespace tessellor {

struct WaiverRec;

/// Sets the user's starters for the current week, and then reads that week's lineups of all teams back.
class MyFantasyLeagueSetLineup final : public LineupSender,
                                       public MyFantasyLeagueSender,
                                       public SingleInstance<MyFantasyLeagueSetLineup> {
public:
    static constexpr auto moduleID = "MFLSETLINEUPAPI";

    MyFantasyLeagueSetLineup();

    void setLineup(const std::vector<LineupChoice>& lineUpArray) override;

private:
    void onEnded(Outcome outcome, const QString& text) override;
    void rereadLineups();

    HttpCall _reread;
    Subscription _rereadCancellation;
};

/// Adds a free agent to the user's team and drops a player. Its caller polls `waiverEnded`.
class MyFantasyLeagueSetWaiver final : public MyFantasyLeagueSender, public SingleInstance<MyFantasyLeagueSetWaiver> {
public:
    static constexpr auto moduleID = "MFLSETWAIVERAPI";

    MyFantasyLeagueSetWaiver();

    /// Does nothing while an earlier claim is unfinished.
    void setWaiver(const WaiverRec& waiver);

    /// The last claim has come to an end, whichever.
    bool waiverEnded() const { return _outcome.has_value(); }
    /// It was answered, though perhaps with no.
    bool waiverSent() const { return waiverEnded() && _outcome != Outcome::Unanswered; }
    bool waiverSuccessful() const { return _outcome == Outcome::Accepted; }

private:
    void onEnded(Outcome outcome, const QString& text) override;

    std::optional<Outcome> _outcome;
};

/// A trade that the user offers to another team. The IDs are ours.
struct TradeProposal {
    QStringList givenPlayerIDs;
    QStringList receivedPlayerIDs;
    int otherTeamId = 0;
};

/// Proposes a trade. Only the user hears how that went.
class MyFantasyLeagueSendTrade final : public MyFantasyLeagueSender, public SingleInstance<MyFantasyLeagueSendTrade> {
public:
    static constexpr auto moduleID = "MFLSENDTRADEAPI";

    MyFantasyLeagueSendTrade();

    /// While an earlier proposal is unfinished it only says so.
    void sendTrade(const TradeProposal& tradeObject);

private:
    void onEnded(Outcome outcome, const QString& text) override;
};

/// For the login form: the sender of a `PendingAction`, or null for any other text.
MyFantasyLeagueSender* myFantasyLeagueSender(const QString& action);

} // namespace tessellor
