#pragma once

#include "platform/single_instance.h"
#include "platform/xml.h"
#include "projections/daily_fantasy/daily_loader.h"

namespace tessellor {

/// AccuScore's XML feed. It comes first, so each of its players is added to the sport data as a new one.
class AccuScore final : public DailyLoader, public SingleInstance<AccuScore> {
public:
    AccuScore();

private:
    void start() override;
    QString read(QByteArray body);
    void addFeed();

    XmlNode _feed;
};

} // namespace tessellor
