#include "sites/mfl/senders.h"

#include "engines/waiver_rec.h"
#include "league/calendar/nfl_week.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "sites/mfl/client.h"
#include "sites/mfl/weekly_results.h"
#include "sites/site_clients.h"

#include <algorithm>

namespace tessellor {

// ---- Lineups

MyFantasyLeagueSetLineup::MyFantasyLeagueSetLineup()
    : LineupSender(LeagueProvider::MY_FANTASY_LEAGUE),
      MyFantasyLeagueSender(
          {.moduleID = moduleID, .action = PendingAction::LINEUP, .retries = 6, .isRepeatable = true}),
      _rereadCancellation(SiteClients::instance().cancelled.connect([this] { _reread.cancel(); })) {}

void MyFantasyLeagueSetLineup::setLineup(const std::vector<LineupChoice>& lineUpArray) {
    if (isSending())
        return;
    beginSend();

    QStringList starters;
    for (const LineupChoice& row : lineUpArray) {
        if (row.starter)
            starters.append(row.playerID);
    }
    const int week = adviceWeek();
    if (const std::optional<QString> ids = siteIDs(starters))
        send("lineup&W=" + QString::number(week) + "&STARTERS=" + *ids);
}

void MyFantasyLeagueSetLineup::onEnded(Outcome outcome, const QString& text) {
    switch (outcome) {
    case Outcome::Accepted:
        if (!isLeagueClosed())
            rereadLineups();
        endSend(true);
        break;
    case Outcome::Rejected:
        Global::utility().showInfo(moduleID, FAILURE_MESSAGE, {text});
        endSend(false, text);
        break;
    case Outcome::NotUnderstood:
    case Outcome::Unanswered: endSend(false, giveUpText(moduleID, FAILURE_MESSAGE)); break;
    }
}

/// If this fails, the lineups stay as they are until the next load.
void MyFantasyLeagueSetLineup::rereadLineups() {
    const QString query = "weeklyResults&W=" + QString::number(LeagueConfiguration::instance().nflWeek());
    const QString address = MyFantasyLeague::instance().leagueKey().exportAddress(mfl::mainAddress(), query);
    _reread = HttpClient::instance().send({.url = timeStamped(address)}, [](const HttpResponse& response) {
        if (const auto week = response.ok() ? mfl::parseOneWeek(response.body) : std::nullopt)
            mfl::refreshLineups(LeagueConfiguration::instance(), *week, MyFantasyLeague::instance().statsPlayerIds());
    });
}

// ---- Claims

MyFantasyLeagueSetWaiver::MyFantasyLeagueSetWaiver()
    : MyFantasyLeagueSender(
          {.moduleID = moduleID, .action = PendingAction::WAIVER, .retries = 6, .isRepeatable = false}) {}

void MyFantasyLeagueSetWaiver::setWaiver(const WaiverRec& waiver) {
    if (isSending())
        return;
    _outcome.reset();

    const std::optional<QString> added = siteIDs({waiver.playerID});
    if (!added)
        return;
    if (const std::optional<QString> dropped = siteIDs({waiver.droppedPlayerID}))
        send("fcfsWaiver&ADD=" + *added + "&DROP=" + *dropped);
}

void MyFantasyLeagueSetWaiver::onEnded(Outcome outcome, const QString& text) {
    constexpr int REJECTION_MESSAGE = 3;
    _outcome = outcome;
    if (outcome == Outcome::Rejected)
        Global::utility().reportError(moduleID, REJECTION_MESSAGE, {text});
}

// ---- Trades

MyFantasyLeagueSendTrade::MyFantasyLeagueSendTrade()
    : MyFantasyLeagueSender(
          {.moduleID = moduleID, .action = PendingAction::TRADE, .retries = 21, .isRepeatable = false}) {}

void MyFantasyLeagueSendTrade::sendTrade(const TradeProposal& tradeObject) {
    if (isSending()) {
        Global::utility().showInfo(moduleID, FAILURE_MESSAGE,
                                   {"Your last trade proposal is still being sent. Please try again afterwards."});
        return;
    }
    const std::optional<QString> given = siteIDs(tradeObject.givenPlayerIDs);
    if (!given)
        return;
    if (const std::optional<QString> received = siteIDs(tradeObject.receivedPlayerIDs)) {
        send("tradeProposal&OFFEREDTO=" + MyFantasyLeague::getMFLTeamID(tradeObject.otherTeamId) +
             "&WILL_GIVE_UP=" + *given + "&WILL_RECEIVE=" + *received);
    }
}

void MyFantasyLeagueSendTrade::onEnded(Outcome outcome, const QString& text) {
    if (outcome == Outcome::Rejected)
        Global::utility().showInfo(moduleID, FAILURE_MESSAGE, {text});
}

MyFantasyLeagueSender* myFantasyLeagueSender(const QString& action) {
    if (action == PendingAction::LINEUP)
        return &MyFantasyLeagueSetLineup::instance();
    if (action == PendingAction::WAIVER)
        return &MyFantasyLeagueSetWaiver::instance();
    return action == PendingAction::TRADE ? &MyFantasyLeagueSendTrade::instance() : nullptr;
}

} // namespace tessellor
