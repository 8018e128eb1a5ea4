#pragma once

class QString;

namespace tessellor {

/// How far a site's value for a set-up element can be trusted.
enum class LEAGUE_PROVIDER_API_QUALITY_INDICATORS {
    TRUE_RELIABLE,        ///< The site delivers it.
    TRUE_VERIFY,          ///< The site delivers it, but the user should check it.
    FALSE_CRITICAL,       ///< The user has to supply it.
    FALSE_USE_LC_DEFAULT, ///< Our default stands in for it.
};

namespace LEAGUE_PROVIDER_API_QUALITY {
/// `TRUE_RELIABLE` for a site or an element (`LC_OBJECT_INDEXES`) that is not rated.
LEAGUE_PROVIDER_API_QUALITY_INDICATORS getStatus(const QString& site, int element);
bool isDelivered(const QString& site, int element);
} // namespace LEAGUE_PROVIDER_API_QUALITY

} // namespace tessellor
