#include "ui/account/sites/league_site.h"

#include "league/setup/enumerations.h"
#include "ui/style/palette.h"

#include <algorithm>

namespace tessellor {

QVariantMap LeagueSite::toRow() const {
    return {{"provider", provider}, {"key", key},     {"label", label},
            {"tileText", tileText}, {"blurb", blurb}, {"color", toColor(color)}};
}

const std::vector<LeagueSite>& leagueSites() {
    static const std::vector<LeagueSite> SITES{
        {LeagueProvider::MY_FANTASY_LEAGUE, "MFL", "MyFantasyLeague", "MyFantasyLeague", "MFL", Palette::LIGHT_SKY_BLUE,
         "Also sends lineups, claims and trades", &SiteSignIns::mflCredentials},
        {LeagueProvider::YSS, "Yahoo", "Yahoo", "Yahoo", "YAHOO", Palette::LIGHT_PINK, "Sign in on Yahoo's own page"},
        {LeagueProvider::ESPNSS, "ESPN", "ESPNSS", "ESPN", "ESPN", Palette::DARK_PINK, "Pick from your ESPN leagues",
         &SiteSignIns::espnCredentials},
        {LeagueProvider::MANUAL, "Manual", "Manual", "Manual", "MANUAL", Palette::ORANGE,
         "A league that you keep by hand"},
        {LeagueProvider::CBS, "CBS", "CBS", "CBS", "CBS", Palette::VIOLET, "Link it by its league address",
         &SiteSignIns::cbsCredentials},
        {LeagueProvider::RTFSPORTS, "RTFS", "RTFS", "RealTime Fantasy Sports", "RTFS", Palette::LIGHT_YELLOW,
         "Cannot be opened in this app"},
    };
    return SITES;
}

QStringList hostSites() {
    return {LeagueProvider::ESPNSS, LeagueProvider::YSS, LeagueProvider::CBS, LeagueProvider::MY_FANTASY_LEAGUE};
}

const LeagueSite* findLeagueSite(const QString& provider) {
    const auto found = std::ranges::find_if(leagueSites(), [&](const LeagueSite& site) {
        return site.provider.compare(provider, Qt::CaseInsensitive) == 0;
    });
    return found == leagueSites().end() ? nullptr : &*found;
}

} // namespace tessellor
