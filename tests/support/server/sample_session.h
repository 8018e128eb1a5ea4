#pragma once

#include "local_server/local_server.h"
#include "server/league.h"

#include <functional>

namespace tessellor {

/// Lets time pass, virtual or real, until the condition holds; false if it never does.
using Wait = std::function<bool(const std::function<bool()>& condition)>;

/// Signs in to a local server's sample account and reads its set-up. Throws if that does not work.
void signInToSampleAccount(const local::LocalServerOptions& account, const Wait& wait);

/// Selects the account's first slot of a `LeagueProvider`. Throws if there is none.
LeaguePtr selectLeagueOf(const QString& provider);

} // namespace tessellor
