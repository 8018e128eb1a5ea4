/*
 * Turns the league configuration into short strings and checks scoring points against a sparse
 * list of expectations. It reads the shared instance at the time of the call, so the league has to
 * be loaded first.
 */
#include "support/sites/league_summary.h"

#include "league/setup/league_configuration.h"
#include "sites/scoring_vector.h"

#include <gmock/gmock.h>

#include <vector>

namespace tessellor {

QStringList teamNames() {
    QStringList names;
    for (const Team& team : LeagueConfiguration::instance().teams())
        names.append(team.name);
    return names;
}

QStringList positionNames() {
    QStringList names;
    for (const Position& position : LeagueConfiguration::instance().positions())
        names.append(position.name);
    return names;
}

QStringList lineupSlotNames() {
    const QStringList positions = positionNames();
    QStringList names;
    for (const LineupSlot& slot : LeagueConfiguration::instance().lineupRequirements()) {
        QStringList parts;
        for (const int positionID : slot)
            parts.append(positions.value(positionID));
        names.append(parts.join('/'));
    }
    return names;
}

QStringList starterMaximumNames() {
    const QStringList positions = positionNames();
    QStringList names;
    for (const StarterMaximum& maximum : LeagueConfiguration::instance().starterMaxima()) {
        QStringList parts;
        for (const int positionID : maximum.positionIDs)
            parts.append(positions.value(positionID));
        names.append(parts.join('/') + ' ' + QString::number(maximum.maximum));
    }
    return names;
}

void expectItems(std::span<const double> items, const ScoringItems& expected) {
    // Without this, an empty vector would match an empty expectation.
    ASSERT_FALSE(items.empty());
    // Starts with zeros, so an item that is not listed is expected to be 0. An item beyond the end
    // makes at() throw.
    std::vector<double> all(items.size());
    for (const auto& [item, points] : expected)
        all.at(item) = points;
    EXPECT_THAT(std::vector(items.begin(), items.end()), testing::Pointwise(testing::DoubleNear(1e-12), all));
}

void expectItems(const QString& position, const ScoringItems& expected) {
    // Adds the position to the failure messages of the call below.
    SCOPED_TRACE(position.toStdString());
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    expectItems(ScoringVector::read(league, league.getPositionID(position)), expected);
}

} // namespace tessellor
