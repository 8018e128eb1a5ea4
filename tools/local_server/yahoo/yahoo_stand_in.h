#pragma once

#include "local_server/league_site.h"
#include "local_server/yahoo/yahoo_documents.h"

#include <QString>

#include <vector>

namespace tessellor::local {

class Gateway;

/// Plays the maker's Yahoo pages and, behind them, Yahoo: the sign-in, which takes one tap, and the relay, which serves
/// a league in season and one in the middle of its draft to whoever has signed in.
class YahooStandIn final : public LeagueSite {
public:
    static constexpr auto SEASON_LEAGUE_KEY = "359.l.30001";
    static constexpr auto DRAFT_LEAGUE_KEY = "359.l.30002";
    /// Asking for this path makes every token expire, to watch the app ask for a new sign-in.
    static constexpr auto EXPIRE_PATH = "/YahooOAuthFiles/expire-tokens";
    /// Set by agreeing, as Yahoo keeps its user signed in in the browser.
    static constexpr auto SIGN_IN_COOKIE = "YAHOO_SIGN_IN";

    struct Grant {
        QString verifier;
        QString token;
        QString secret;

        bool operator==(const Grant&) const = default;
    };

    YahooStandIn(const SiteContext& context, Gateway& gateway);

    SiteOffer offer() const override;

    /// What a sign-in yields.
    Grant grant();
    const std::vector<Grant>& validGrants() const { return _grants; }
    void expireTokens() { _grants.clear(); }

private:
    Answer authorize();
    Answer completionPage(const Request& request) const;
    Answer relay(const Request& request);
    Answer resource(const QString& path);
    std::vector<YahooDocument::KeyedLeague> leagues() const;

    std::vector<Grant> _grants;
};

} // namespace tessellor::local
