#pragma once

#include <QString>

#include <optional>

namespace tessellor::mfl {

/// The site's main web address, from the settings, without a trailing slash.
QString mainAddress();

/// One season of one league.
struct LeagueKey {
    QString year;
    QString id;

    /// Reads "2016-12345". Any other text is the ID of a league of the current season.
    static LeagueKey parse(const QString& text);

    /// `site` is the main address, or the same on the league's own host; `query` follows "&TYPE=".
    QString exportAddress(const QString& site, const QString& query) const;
    /// Always at the main address, since the session cookie belongs there.
    QString importAddress(const QString& query) const;
};

/// A league's home page, as the league's history names it. Only the host and the path are taken from the answer.
struct HomePage {
    QString site;          ///< The main address, on the page's host.
    QString exportAddress; ///< Lacks only "&TYPE=".

    /// Nothing unless the host belongs to the site's domain, so that no answer can send us elsewhere.
    static std::optional<HomePage> parse(const QString& url);
};

} // namespace tessellor::mfl
