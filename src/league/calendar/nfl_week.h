#pragma once

#include <QtGlobal>

namespace tessellor {

/// The week of the season at an instant (milliseconds since the epoch), within the limits of the season's settings. A
/// week ends on Monday night by the Eastern wall clock; the weeks before the season are negative.
int calculateNflWeek(qint64 instant);

/// The week now, by the server's clock.
int calculateNflWeek();

/// The week that advice is given for: the league's current one, and week 1 before the season.
int adviceWeek();

} // namespace tessellor
