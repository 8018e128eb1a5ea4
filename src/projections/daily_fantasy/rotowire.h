#pragma once

#include "league/sport/sport_info.h"
#include "platform/single_instance.h"
#include "projections/daily_fantasy/daily_loader.h"
#include "server/server.h"

#include <vector>

namespace tessellor {

/// RotoWire's projection files, whose players are matched to the sport data by name. (Its news are `Rotowire`'s.)
class RotoWire final : public DailyLoader, public SingleInstance<RotoWire> {
public:
    RotoWire();

    void clear() override;

private:
    struct FileLayout;

    struct Row {
        SportInfo::Player player;
        std::vector<double> stats;
    };

    static std::vector<FileLayout> filesOf(const QString& sport);

    void start() override;
    void fetchFile(std::size_t index);
    QString read(const FileLayout& layout, const QByteArray& body);
    void fetchUpdateTime();
    void addRows(double lastUpdated);

    std::vector<Row> _rows;
    ServerCall _updateTime;
};

} // namespace tessellor
