#pragma once

#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace tessellor {

/// The most players that either side gives in a trade that the finder tries.
inline constexpr int MAX_TRADE_WIDTH = 3;

/// What the user wants searched.
struct TradeSearch {
    int maxWidth = 1;
    QStringList playerIDs;        ///< The user's players who may be given.
    std::vector<int> positionIDs; ///< The positions that may be asked for.
    std::vector<int> teamIDs;     ///< The user's own team is ignored.
};

/// How many trades there are: at [0] in all, then by the number of players a side.
using TradeCounts = std::array<std::int64_t, MAX_TRADE_WIDTH + 1>;

/// A player who may change hands.
struct TradeCandidate {
    QString playerID;
    int positionID = 0;
    int slot = 0;
};

/// The players that one team gives together, in the order of their positions.
struct TradePackage {
    int team = 0;
    std::vector<TradeCandidate> players;
};

/// All trades of one width that are led by one position on the user's side and by one on the other.
struct TradeBatch {
    int width = 1;
    std::vector<TradePackage> given;
    std::vector<TradePackage> received;

    int size() const { return static_cast<int>(given.size() * received.size()); }
};

TradeCounts countTrades(const TradeSearch& search);

/// Every trade of the search, once, narrowest first. No batch is empty.
std::vector<TradeBatch> listTrades(const TradeSearch& search);

} // namespace tessellor
