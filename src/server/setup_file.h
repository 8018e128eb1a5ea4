#pragma once

#include "server/save_outcome.h"

#include <QString>

#include <functional>

namespace tessellor {

/// Lets the user save the loaded league's set-up document, given as plain JSON text, to a file. The file holds what
/// would go to the server, doubled quotes and all, as one zlib stream.
void offerSetupFile(const QString& document, std::function<void(SaveOutcome)> onEnd);

} // namespace tessellor
