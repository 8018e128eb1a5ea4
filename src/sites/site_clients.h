#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QString>

#include <map>

namespace tessellor {

class LineupSender;
class SiteClient;

/// Finds the client and the lineup sender of a league's site. These enter themselves when they are constructed, so this
/// must exist first and outlive them. A site is a `LeagueProvider`.
class SiteClients : public SingleInstance<SiteClients> {
public:
    /// Null for a hand-made league, and for any other site without a client.
    SiteClient* client(const QString& site) const;
    /// Null for a site that takes no lineups.
    LineupSender* lineupSender(const QString& site) const;

    /// To be called when a league is opened, on whichever site, and when the user logs off: nothing that was started
    /// for the previous league may write into the next one.
    void cancelAll();
    /// Emitted by `cancelAll`, for the work of a site that is not its client's: re-reads, and sends that are waiting.
    Signal<> cancelled;
    /// The user has closed a sign-in form that a request was waiting for. That request is about to fail, and it is the
    /// only failure that a site does not report.
    Signal<> signInDeclined;

private:
    friend class LineupSender;
    friend class SiteClient;

    std::map<QString, SiteClient*> _clients;
    std::map<QString, LineupSender*> _lineupSenders;
};

} // namespace tessellor
