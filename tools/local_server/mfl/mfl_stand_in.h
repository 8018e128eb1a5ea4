#pragma once

#include "local_server/league_site.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessellor::local {

/// Plays MyFantasyLeague, with one league in season and one in the middle of its draft. Anybody may read them; the
/// imports need the cookie of a sign-in, and act for the user's team.
class MflStandIn final : public LeagueSite {
public:
    static constexpr auto SEASON_LEAGUE_ID = "10001";
    static constexpr auto DRAFT_LEAGUE_ID = "10002";
    static constexpr auto USER = "demo";
    static constexpr auto PASSWORD = "end-zone";

    /// A proposal that waits for the other team, which never makes up its mind.
    struct TradeOffer {
        int toTeam = 0;
        std::vector<int> given;
        std::vector<int> received;
    };

    explicit MflStandIn(const SiteContext& context);

    SiteOffer offer() const override;

    const std::vector<TradeOffer>& tradeOffers() const { return _tradeOffers; }

    void setPassword(const QString& password) { _password = password; }
    void expireSessions() { _sessions.clear(); }

private:
    Answer handle(const Request& request);
    Answer login(const Request& request);
    Answer exportData(const Request& request, const QString& leagueID, const SampleLeague& league) const;
    Answer importData(const Request& request, const QString& leagueID, SampleLeague& league);
    Answer setLineup(const Request& request, SampleLeague& league) const;
    Answer addAndDrop(const Request& request, SampleLeague& league) const;
    Answer proposeTrade(const Request& request, const SampleLeague& league);

    std::optional<std::vector<int>> findPlayers(const QString& ids) const;

    QString _address;
    std::vector<TradeOffer> _tradeOffers;
    QString _password = PASSWORD;
    QStringList _sessions;
};

} // namespace tessellor::local
