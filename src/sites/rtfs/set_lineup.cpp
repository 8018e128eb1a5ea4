/*
 * Sends the user's starters to the site in one request and then reads all lineups back with a
 * second one. `setLineup` turns the rows into address parameters, `send` issues them, and every
 * outcome ends in `onAnswer`, `refuse` or `giveUp`, which close what `beginSend` opened. Both
 * requests use the session copied at the start of the send. When the league is closed, the send
 * may still finish, but nothing is read back into the league.
 */
#include "sites/rtfs/set_lineup.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/encoding.h"
#include "platform/pacing.h"
#include "sites/rtfs/client.h"
#include "sites/rtfs/players.h"
#include "sites/site_clients.h"

namespace tessellor {

namespace {

constexpr int CONFIRMATION = 1;
enum Error { SEND_FAILED = 1, REREAD_FAILED = 2, REFUSED = 3 };

constexpr int SEND_RETRIES = 6;
constexpr int REREAD_RETRIES = 101;

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

const rtfs::SiteIndex& siteIndex() {
    return RealTimeFantasySports::instance().index();
}

} // namespace

RealTimeFantasySportsSetLineup::RealTimeFantasySportsSetLineup()
    : LineupSender(LeagueProvider::RTFSPORTS),
      _cancellation(SiteClients::instance().cancelled.connect([this] { onLeagueClosed(); })) {}

void RealTimeFantasySportsSetLineup::setLineup(const std::vector<LineupChoice>& rows) {
    // A second call during a send is dropped without a report, so that it cannot replace
    // `_session` while an answer is still due.
    if (_send.isActive())
        return;
    beginSend();

    QString items;
    for (int count = 0; const LineupChoice& row : rows) {
        // Skipped rows do not advance `count`, so the parameters are numbered without gaps: with a
        // bench player between two starters, the items are "&ST0=" and "&ST1=".
        if (!row.starter || row.playerID.isEmpty() || isStandInID(row.playerID))
            continue;
        const std::optional<int> siteID = siteIndex().getRtfsPlayerId(row.playerID);
        // One starter without an ID in the user's pool stops everything before a request goes out,
        // so the site never gets part of a lineup.
        if (!siteID)
            return refuse(unlistedPlayerText("RealTimeFantasySports", row.playerID));
        items += "&ST" + QString::number(count++) + '=' + QString::number(*siteID);
    }
    send(items);
}

void RealTimeFantasySportsSetLineup::send(const QString& starterItems) {
    _session = RealTimeFantasySports::instance().session();
    // This must be reset for each send: `onLeagueClosed` sets it even when no send is running, and
    // a leftover value would suppress the reread and the retries.
    _isLeagueClosed = false;
    const QString team = percentEncoded(siteIndex().getRtfsTeamId(league().myTeamID()));
    const QString address = _session.address("set-lineup") + "&TM1=" + team + starterItems;
    _send.resetRetryCount();
    _send.send({.request = stampedRequest(address),
                .read =
                    [this](const QByteArray& answer) {
                        onAnswer(answer);
                        // An unreadable answer counts as read too, because `onAnswer` has already
                        // ended the send by refusing it.
                        return true;
                    },
                .retry = {SEND_RETRIES, pace::RTFS_RETRY_GAP},
                .giveUp = [this](const RetryingRequest::Failure&) { giveUp(); },
                .intercept =
                    [this](const RetryingRequest::Failure&) {
                        // Once the league is closed, the first failure ends the send through
                        // `giveUp` instead of using up the remaining retries.
                        const bool isLastTry = _isLeagueClosed;
                        if (isLastTry)
                            giveUp();
                        return isLastTry;
                    }});
}

/// Whatever the site says, the lineups are read again: they show what it has made of ours.
void RealTimeFantasySportsSetLineup::onAnswer(const QByteArray& answer) {
    // After a change of league, `league()` and `siteIndex()` no longer belong to this send, and a
    // reread would write the old league's rosters into the new one.
    if (!_isLeagueClosed)
        rereadLineups();

    const rtfs::LineupReply reply = rtfs::parseLineupReply(answer);
    // The text is masked before either path can show it, with the session of this send rather than
    // the client's current one.
    const QString text = _session.withoutSecrets(reply.text);
    if (!reply.isConfirmed)
        return refuse(text.isEmpty() ? RetryingRequest::UNREADABLE : text);
    endSend(true);
    Global::utility().showInfo(moduleID, CONFIRMATION, {text});
}

void RealTimeFantasySportsSetLineup::refuse(const QString& reason) {
    endSend(false, reason);
    Global::utility().reportError(moduleID, REFUSED, {reason});
}

void RealTimeFantasySportsSetLineup::giveUp() {
    endSend(false, giveUpText(moduleID, SEND_FAILED));
    Global::utility().reportError(moduleID, SEND_FAILED);
}

void RealTimeFantasySportsSetLineup::rereadLineups() {
    _reread.resetRetryCount();
    _reread.send(
        {.request = stampedRequest(_session.address("rosters")),
         .read = parsedWith(rtfs::parseRostersXML,
                            [](const auto& rosters) { rtfs::refreshLineups(league(), rosters, siteIndex()); }),
         .retry = {REREAD_RETRIES, pace::RTFS_REREAD_RETRY_GAP},
         .giveUp = [](const RetryingRequest::Failure&) { Global::utility().reportError(moduleID, REREAD_FAILED); }});
}

/// The try that is under way or due is the send's last, and the user still gets to hear how it went.
void RealTimeFantasySportsSetLineup::onLeagueClosed() {
    // Only the reread is cancelled; `_send` goes on and looks at this flag when it gets an answer
    // or fails.
    _isLeagueClosed = true;
    _reread.cancel();
}

} // namespace tessellor
