#pragma once

#include <QVariantMap>

namespace tessellor {

struct League;

/// One slot as `LeagueInfoRow.qml` shows it.
QVariantMap leagueInfoRow(const League& slot, bool isSelected);

} // namespace tessellor
