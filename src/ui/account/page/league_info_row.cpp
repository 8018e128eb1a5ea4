#include "ui/account/page/league_info_row.h"

#include "league/setup/enumerations.h"
#include "server/account_profile.h"
#include "ui/account/sites/league_site.h"

namespace tessellor {

namespace {

QString kindLabel(SlotKind kind) {
    switch (kind) {
    case SlotKind::Dynasty: return "Dynasty";
    case SlotKind::TeamRating: return "Team rating";
    case SlotKind::TradeEvaluation: return "Trade evaluation";
    default: return {};
    }
}

QString detailOf(const League& slot, const LeagueSite* site, const QString& teamName) {
    if (site && !LeagueProvider::LEGAL_SELECTION_VALUES.contains(site->provider))
        return site->blurb;
    QString what = teamName;
    if (slot.name.isEmpty())
        what = site ? "Tap to finish linking" : "Tap to link a league";
    else if (slot.kind() == SlotKind::TradeEvaluation && teamName == "0")
        what.clear();

    QStringList parts{what, kindLabel(slot.kind())};
    parts.removeAll(QString());
    return parts.join(" · ");
}

} // namespace

QVariantMap leagueInfoRow(const League& slot, bool isSelected) {
    const QString siteCode = AccountProfile::getProvider(slot.subscription);
    const LeagueSite* site = findLeagueSite(slot.provider);
    const QString leagueName = slot.name.section(':', 0, 0);
    const QString teamName = slot.name.contains(':') ? slot.name.section(':', -1) : QString();
    const QString placeholder = site ? site->label + " league" : "Empty slot";

    return {{"leagueId", slot.leagueId},
            {"site", site ? site->toRow() : QVariantMap()},
            {"leagueProviderAndName", slot.provider.isEmpty() ? QString() : siteCode + ':' + leagueName},
            {"title", slot.name.isEmpty() ? placeholder : leagueName},
            {"detail", detailOf(slot, site, teamName)},
            {"isEmpty", slot.name.isEmpty()},
            {"isSelected", isSelected && !slot.name.isEmpty()},
            {"takesTaps", !slot.provider.isEmpty()},
            {"canReenter", site || !slot.name.isEmpty()}};
}

} // namespace tessellor
