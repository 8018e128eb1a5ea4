#include "server/league.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "server/account_profile.h"

#include <algorithm>
#include <map>

namespace tessellor {

League League::fromRow(const amf::Value& row) {
    League league{.leagueId = row["id"].toInt(),
                  .name = row["name"].toText(),
                  .provider = row["provider"].toText(),
                  .accountNum = row["accountNum"].toText(),
                  .subscription = row["subscription"].toText(),
                  .deletesAllowed = std::clamp(row["deletesAllowed"].toInt(), 0, MAX_DELETES_ALLOWED)};
    // The server learns a site's name only with the league, but its code as soon as the site is chosen.
    if (league.provider.isEmpty() || league.name.isEmpty())
        league.provider = extractProvider(league.subscription).value_or(league.provider);
    return league;
}

std::optional<QString> League::extractProvider(const QString& descriptor) {
    static const std::map<QString, QString> SITES{
        {SiteCode::MANUAL, LeagueProvider::MANUAL}, {SiteCode::MFL, LeagueProvider::MY_FANTASY_LEAGUE},
        {SiteCode::CBS, LeagueProvider::CBS},       {SiteCode::RTFS, LeagueProvider::RTFSPORTS},
        {SiteCode::YAHOO, LeagueProvider::YSS},     {SiteCode::ESPN, LeagueProvider::ESPNSS}};
    const QString code = ModeDescriptor::siteCode(descriptor);
    if (code == SiteCode::NOT_CHOSEN)
        return ModeDescriptor::kind(descriptor) == SlotKind::TeamRating ? TEAM_RATING_NAME : code;
    const auto site = SITES.find(code);
    return site != SITES.end() ? std::optional(site->second) : std::nullopt;
}

void League::decrementDeletesAllowed() {
    if (!AccountProfile::isDeveloper())
        deletesAllowed = std::max(deletesAllowed - 1, 0);
}

void League::checkLeagueAndTeamName() {
    const auto& setup = LeagueConfiguration::instance();
    const Team* myTeam = setup.getTeam(setup.myTeamID());
    if (!myTeam)
        return;
    const QString loadedName = setup.leagueName() + ':' + myTeam->name;
    if (std::exchange(name, loadedName) != loadedName)
        AccountProfile::storeLeague(*this);
}

QString League::Export() const {
    return QString::fromUtf8(writeJson(Json{{"leagueId", leagueId},
                                            {"name", name},
                                            {"provider", provider},
                                            {"accountNum", accountNum},
                                            {"providerLeagueID", providerLeagueID()},
                                            {"deletesAllowed", deletesAllowed},
                                            {"subscription", subscription}}));
}

std::optional<League> League::Import(const QString& json) {
    const std::optional<Json> record = parseJson(json.toUtf8());
    if (!record || !record->is_object())
        return std::nullopt;
    return League{.leagueId = toInt(member(*record, "leagueId")),
                  .name = toText(member(*record, "name")),
                  .provider = toText(member(*record, "provider")),
                  .accountNum = toText(member(*record, "accountNum")),
                  .subscription = toText(member(*record, "subscription")),
                  .deletesAllowed = toInt(member(*record, "deletesAllowed"))};
}

} // namespace tessellor
