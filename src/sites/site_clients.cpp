/*
 * Looks up clients and lineup senders by site, and stops the work of all sites together.
 */
#include "sites/site_clients.h"

#include "sites/site_client.h"

namespace tessellor {

SiteClient* SiteClients::client(const QString& site) const {
    const auto entry = _clients.find(site);
    return entry == _clients.end() ? nullptr : entry->second;
}

LineupSender* SiteClients::lineupSender(const QString& site) const {
    const auto entry = _lineupSenders.find(site);
    return entry == _lineupSenders.end() ? nullptr : entry->second;
}

void SiteClients::cancelAll() {
    for (const auto& [site, siteClient] : _clients)
        siteClient->cancel();
    // Comes after the loop, so subscribers run when every client has already been told to cancel.
    cancelled();
}

} // namespace tessellor
