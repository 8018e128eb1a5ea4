#pragma once

#include "local_server/league_site.h"

#include <QString>
#include <QStringList>

namespace tessellor::local {

/// Plays RealTimeFantasySports, with one league in season and one in the middle of its draft. Both are closed to guests
/// unless a test opens them. Only the first has a sample slot: the app follows this site's drafts only before week 2.
class RtfsStandIn final : public LeagueSite {
public:
    static constexpr auto SEASON_LEAGUE_ID = "30001";
    static constexpr auto DRAFT_LEAGUE_ID = "30002";
    static constexpr auto API_KEY = "local0rtfs0key16";
    static constexpr auto USER = "demo";
    static constexpr auto PASSWORD = "two:minute+drill";

    explicit RtfsStandIn(const SiteContext& context);

    SiteOffer offer() const override;
    /// For a slot of one of the two leagues.
    QString accountString(const QString& leagueID) const;

    const QStringList& sessions() const { return _sessions; }
    void expireSessions() { _sessions.clear(); }
    void openToGuests() { _isOpen = true; }

private:
    Answer handle(const Request& request);
    Answer signIn(const Request& request);
    Answer read(const Request& request, const QString& action, const SampleLeague& league) const;
    Answer setLineup(const Request& request, SampleLeague& league) const;

    QString _address;
    QStringList _sessions;
    bool _isOpen = false;
};

} // namespace tessellor::local
