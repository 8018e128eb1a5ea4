#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessellor {

struct ReturnValue;

/// The document in a successful answer of the application server; nothing when there is none or it is damaged.
std::optional<QByteArray> inflatedPayload(const ReturnValue& answer);

/// A line of the injury or news feed begins with a player's stats, ESPN and CBS IDs. This picks the league's.
QString leaguePlayerID(const QStringList& fields);

} // namespace tessellor
