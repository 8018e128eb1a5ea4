#pragma once

#include "platform/json_fwd.h"

#include <QString>

#include <map>

namespace tessellor {

/// What a league's set-up document records besides the set-up: how often the user came, and how their team stood.
class LeagueHistory {
public:
    /// Takes the keys that the document has.
    void read(const Json& document);
    void write(Json& document) const;

    void countLogin();
    /// Notes the user's odds under the current week. False while no season has been calculated.
    bool recordWinMetrics();

private:
    struct WinMetrics {
        double winLeague = 0;
        double makePlayoffs = 0; ///< -1 in a league without playoffs.
        int loginCount = 0;
    };

    QString _firstLoginDate;
    QString _lastLoginDate;
    int _loginCount = 0;
    /// By week.
    std::map<int, WinMetrics> _winMetrics;
};

} // namespace tessellor
