/*
 * Holds what the lineup senders have in common: the outcome of the last send and the table in
 * which a sender is found by its site. Constructing a sender registers it there, and destroying it
 * takes it out. beginSend wipes the old outcome, and endSend records the new one.
 */
#include "sites/lineup_sender.h"

#include "league/setup/league_configuration.h"
#include "sites/site_clients.h"

namespace tessellor {

QString unlistedPlayerText(const QString& siteName, const QString& playerID) {
    const Player* player = LeagueConfiguration::instance().getPlayer(playerID);
    return siteName + " does not list " + (player ? player->name : playerID) + ", so nothing was sent.";
}

LineupSender::LineupSender(QString site) : _site(std::move(site)) {
    SiteClients::instance()._lineupSenders[_site] = this;
}

LineupSender::~LineupSender() {
    auto& senders = SiteClients::instance()._lineupSenders;
    // A later sender for the same site has overwritten the entry, and it must stay registered.
    if (const auto entry = senders.find(_site); entry != senders.end() && entry->second == this)
        senders.erase(entry);
}

QString LineupSender::giveUpText(const QString& moduleID, int number) {
    return moduleID + " - " + QString::number(number);
}

void LineupSender::beginSend() {
    _loadCompleted = false;
    _isLineupSetSuccessfully = false;
    _message.clear();
}

void LineupSender::endSend(bool successful, const QString& message) {
    _loadCompleted = true;
    _isLineupSetSuccessfully = successful;
    _message = message;
}

} // namespace tessellor
