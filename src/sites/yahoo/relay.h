#pragma once

#include "sites/yahoo/authentication.h"

#include <QString>
#include <QStringList>

#include <optional>

class QUrl;

namespace tessellor {
struct HttpResponse;
}

/// The app never talks to Yahoo itself. Pages on the maker's web host lead the user through Yahoo's sign-in, and a
/// relay page there signs each request for a resource of Yahoo's API and passes the answer back.
namespace tessellor::yahoo {

inline constexpr auto MY_LEAGUES = "fantasy/v2/users;use_login=1/games;game_keys=nfl/leagues";
inline constexpr auto MY_TEAMS = "fantasy/v2/users;use_login=1/games;game_keys=nfl/teams";

/// `below` is empty for the league itself, or else a path such as "/settings".
QString leagueResource(const QString& leagueKey, const QString& below = {});
QString scoreboardResource(const QString& leagueKey, int lastWeek);
QString teamPlayersResource(const QStringList& teamKeys);

/// The relay's address for a resource. It holds the token secret, so it goes into no log or message.
QString generateURL(const YahooOAuth& values, const QString& resource);
/// The gateway's list of all Yahoo players.
QString playerListAddress();

/// Whether a failure is the relay's way to say that Yahoo has refused the token.
bool isTokenRefused(const HttpResponse& response);
/// An answer made fit for a report: error pages like to quote the request.
QString withoutOAuth(QString text, const YahooOAuth& values);

/// The values that the last page of the sign-in carries in its address and its title. Nothing for any other page, for
/// one that merely looks like it on another host, and for one that lacks a value.
std::optional<YahooOAuth> readCompletionPage(const QUrl& address, const QString& title);

} // namespace tessellor::yahoo
