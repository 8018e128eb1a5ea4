#pragma once

#include "local_server/sample/season.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tessellor {

/// A position type with the names of the entries of its stat vectors.
struct SampleStatList {
    QString positionType;
    QStringList stats;
};

std::vector<SampleStatList> sampleStatLists();

bool isDefensivePlayer(SamplePosition position);

/// The stat vector of one game. `level` is the player's output against that of an average starter, and the points in
/// entry 0 are proportional to it. `style`, from -1 to 1, shifts his work between running and the passing game.
std::vector<double> sampleStatLine(SamplePosition position, double level, double style);

} // namespace tessellor
