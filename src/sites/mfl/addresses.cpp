/*
 * Builds the web addresses for MyFantasyLeague's exports and imports from a season, a league ID
 * and a query, and turns a league's home page into a site and an export address.
 */
#include "sites/mfl/addresses.h"

#include "league/services/global.h"
#include "platform/encoding.h"
#include "platform/settings.h"
#include "sites/site_text.h"

#include <QStringList>
#include <QUrl>

namespace tessellor::mfl {

namespace {

QString address(const QString& site, const LeagueKey& league, const char* script, const QString& query) {
    return site + '/' + percentEncoded(league.year) + script + percentEncoded(league.id) + "&TYPE=" + query;
}

// The added dot keeps out hosts that merely end in the same letters: for the domain "a.b", "x.a.b"
// passes and "xa.b" does not.
bool isWithinDomain(const QString& host) {
    const QString domain = Settings::instance().text("mfl/domain").toLower();
    return !domain.isEmpty() && (host == domain || host.endsWith('.' + domain));
}

} // namespace

QString mainAddress() {
    return Settings::instance().address("mfl/address");
}

LeagueKey LeagueKey::parse(const QString& text) {
    if (const QStringList parts = text.split('-'); parts.size() == 2)
        return {parts[0], parts[1]};
    return {QString::number(Global::CURRENT_YEAR()), text};
}

QString LeagueKey::exportAddress(const QString& site, const QString& query) const {
    return address(site, *this, "/export?L=", query);
}

QString LeagueKey::importAddress(const QString& query) const {
    return address(mainAddress(), *this, "/import?L=", query);
}

std::optional<HomePage> HomePage::parse(const QString& url) {
    const QUrl page(url);
    if (!page.isValid() || !isWithinDomain(page.host()))
        return std::nullopt;

    // Scheme and port stay those of the settings; only the host is the page's.
    QUrl site(mainAddress());
    site.setHost(page.host());

    // "/2015/home/123" becomes "/2015/export?L=123", the form that address() builds.
    const QString path = replaceFirst(page.path(QUrl::FullyEncoded), "home/", "export?L=");
    return HomePage{site.toString(), site.toString(QUrl::RemovePath) + path};
}

} // namespace tessellor::mfl
