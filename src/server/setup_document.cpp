/*
 * Parses set-up text as JSON, lets only an object or null through, and reports anything else under
 * `SYNC` with the parser's message or a fixed reason. A null document therefore differs from no
 * result.
 */
#include "server/setup_document.h"

#include "league/services/global.h"
#include "platform/json.h"

namespace tessellor {

std::optional<Json> parseSetupDocument(const QString& text) {
    JsonError error;
    std::optional<Json> document = parseJson(text.toUtf8(), &error);
    if (document && (document->is_object() || document->is_null()))
        return document;
    reportUnreadableSetup(document ? "the document is not a JSON object" : error.text());
    return std::nullopt;
}

void reportUnreadableSetup(const QString& reason) {
    constexpr int UNREADABLE_ERROR = 2;
    Global::utility().reportError(SYNC_MODULE_ID, UNREADABLE_ERROR, {reason});
}

} // namespace tessellor
