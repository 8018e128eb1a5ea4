#pragma once

#include <QStringList>

#include <optional>

namespace tessellor {

class LeagueConfiguration;

/// Something wrong with a league set-up: the number of its "LC" message, and the values for that message's texts.
struct SetupFault {
    int code = 0;
    /// For the description.
    QStringList params{};
    /// For the advice.
    QStringList params2{};
    QStringList attachments{};
};

/// Runs the tests of `LeagueConfiguration::check` in their fixed order, without reporting.
std::optional<SetupFault> findFirstFault(LeagueConfiguration& league);

} // namespace tessellor
