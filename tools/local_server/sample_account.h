#pragma once

#include "local_server/site_stand_in.h"

#include <QString>

#include <vector>

namespace tessellor::local {

class Database;

/// Makes sure that the account exists with this password, and gives it a hand-made league, each site's slots and some
/// empty ones. Each slot is given once, so whatever the user has done to it since then stays.
void seedSampleAccount(Database& database, const QString& email, const QString& password,
                       const std::vector<SiteOffer>& offers);

} // namespace tessellor::local
