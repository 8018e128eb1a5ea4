#pragma once

#include "platform/json_fwd.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tessellor {

struct AttachedFile {
    QString name; ///< Without its folder.
    QByteArray content;
};

/// What the user tells support, from the error dialog or the help form.
struct SupportRequest {
    QString code; ///< A message ID, or the help form's site, page, type and category.
    QString comment;
    QString email;
    std::optional<QString> description;
    std::optional<QString> action;
    std::vector<AttachedFile> files;
    std::optional<QString> yahooCredentials;
    std::optional<QString> debugData;
};

// The two documents of a request, from the present state of the app. Neither holds a password or a session.

/// Who asks, from which client, and about what.
Json basicData(const SupportRequest& request);
/// The selected slot, its set-up and its projections; an empty object when no slot is selected.
Json leagueData();

/// The hundred best players' points for each remaining week, as comma-separated text.
QString projectedPointsTable();

/// The HTML mail that tells the support mailbox of a request.
QString noticeMail(const SupportRequest& request);

} // namespace tessellor
