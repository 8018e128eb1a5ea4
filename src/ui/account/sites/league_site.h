#pragma once

#include "server/site_sign_ins.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace tessellor {

/// How the account page presents one place where a league can live.
struct LeagueSite {
    QString provider; ///< A `LeagueProvider`.
    QString code;     ///< As it is written into a mode descriptor.
    QString key;      ///< Names the site's controls.
    QString label;
    QString tileText;
    unsigned color = 0;
    QString blurb;
    /// Where the account keeps the site's user name and password, if it does.
    QString SiteSignIns::*credentials = nullptr;

    /// What a `SiteTile` and the rows around it show: "provider", "key", "label", "tileText", "color" and "blurb".
    QVariantMap toRow() const;
};

/// Every site, in the order in which they are offered.
const std::vector<LeagueSite>& leagueSites();
/// The `LeagueProvider`s at which the user can sign in.
QStringList hostSites();
/// Without regard to case. Null for a name that is no site's, such as that of a slot whose site is not chosen.
const LeagueSite* findLeagueSite(const QString& provider);

} // namespace tessellor
