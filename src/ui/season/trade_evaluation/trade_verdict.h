#pragma once

#include "ui/season/common/trade_prospects.h"

#include <QString>

#include <array>
#include <vector>

namespace tessellor {

/// What one provider's projections say of a trade, for team 1 and team 2.
using ProviderOpinion = std::array<TradeProspects, 2>;

enum class TradeVerdict { HelpsNeither, HelpsBoth, HelpsWeaker, WeakerOvertakes, HelpsStronger };

/// A team counts as helped if it gains under any provider. Title chances decide, and points break their ties.
TradeVerdict judgeTrade(const std::vector<ProviderOpinion>& opinions);

bool isAllowed(TradeVerdict verdict);
QString verdictHeader(TradeVerdict verdict);
QString verdictText(TradeVerdict verdict, int providers);

} // namespace tessellor
