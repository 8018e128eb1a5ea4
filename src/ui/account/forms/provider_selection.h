#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "server/league.h"
#include "server/server.h"
#include "ui/style/popup_controller.h"

#include <QVariantList>

namespace tessellor {

struct LeagueSite;

/// Gives a slot its site, and passes it on to that site's league form.
class ProviderSelection : public tessellor::PopupController, public SingleInstance<ProviderSelection> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList sites READ sites CONSTANT)
    Q_PROPERTY(QString pendingProvider MEMBER _pendingProvider NOTIFY changed)

public:
    ProviderSelection();

    /// The site that a guest came for is chosen without asking.
    void display(const LeaguePtr& slot);
    /// Ignored while the server is still storing an earlier choice.
    Q_INVOKABLE void choose(const QString& provider);

    static QVariantList sites();

private:
    void record(const LeaguePtr& slot, const LeagueSite& site);
    void setPendingProvider(const QString& provider);

    LeaguePtr _slot;
    QString _pendingProvider;
    ServerCall _update;
    Subscription _userLeaving;
};

} // namespace tessellor
