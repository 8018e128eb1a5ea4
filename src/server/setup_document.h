#pragma once

#include "platform/json_fwd.h"

#include <QString>

#include <optional>

// What the account's and the leagues' set-up documents have in common.

namespace tessellor {

inline constexpr auto SYNC_MODULE_ID = "SYNC";

/// A JSON object or null. Anything else is reported, and gives nothing.
std::optional<Json> parseSetupDocument(const QString& text);
/// "SYNC-002". The reason must not quote the document, which may hold credentials.
void reportUnreadableSetup(const QString& reason);

} // namespace tessellor
