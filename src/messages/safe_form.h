#pragma once

#include "server/league.h"

// What is left of a secret-bearing text once it is fit to travel with a support request.
namespace tessellor {

/// Encoded credentials with the same user name and an empty password. An empty text stays empty.
QString safeCredentials(const QString& credentials);

/// The slot with no session and no password in its account string.
League safeLeague(League slot);

} // namespace tessellor
