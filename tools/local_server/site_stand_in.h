#pragma once

#include "local_server/sample_world.h"
#include "local_server/stand_in/router.h"
#include "platform/settings.h"

#include <QString>

#include <map>
#include <vector>

namespace tessellor::local {

/// An ordinary slot of the sample account.
struct SampleAccountSlot {
    QString siteCode;   ///< A `SiteCode`.
    QString name;       ///< The league's name, ":" and the user's team's.
    QString accountNum; ///< The site's league account string.
};

/// What a person types to link one of a site's leagues by hand.
struct SampleSignIn {
    QString site;
    QString user;
    QString password;
    QString leagueID; ///< Shown as it stands, so it may name several.
};

/// What a site adds to the local server besides its routes.
struct SiteOffer {
    SettingValues settings = {};
    std::vector<SampleAccountSlot> sampleSlots = {};
    /// Keys of the sample account's set-up document, such as "cbsCredentials".
    std::map<QString, QString> accountSetup = {};
    std::vector<SampleSignIn> signIns = {};
};

/// What a site is constructed from. The world and the router outlive it.
struct SiteContext {
    const SampleWorld& world;
    Router& router;
    QString address; ///< Where the app reaches the router, without a trailing slash.
};

/// Plays a league site. Its constructor takes a `const SiteContext&` and mounts its routes; one line in sites.cpp makes
/// it part of every `LocalServer`.
class SiteStandIn {
public:
    SiteStandIn() = default;
    SiteStandIn(const SiteStandIn&) = delete;
    SiteStandIn& operator=(const SiteStandIn&) = delete;
    virtual ~SiteStandIn() = default;

    virtual SiteOffer offer() const = 0;
};

} // namespace tessellor::local
