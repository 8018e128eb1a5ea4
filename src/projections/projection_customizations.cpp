#include "projections/projection_customizations.h"

#include "league/services/global.h"
#include "league/sport/sport_info.h"
#include "platform/numbers.h"
#include "server/account_profile.h"

#include <cmath>

namespace tessellor {
namespace {

constexpr int WRONG_SUM = 1;
constexpr int WHOLE = 100;

double wholePercent(double percent) {
    return std::isnan(percent) ? 0 : roundHalfUp(percent);
}

} // namespace

bool ProjectionCustomizations::comparesProviders() {
    const LeaguePtr slot = AccountProfile::selectedLeague();
    return slot && slot->kind() == SlotKind::TradeEvaluation;
}

void ProjectionCustomizations::clear() {
    _fractions.clear();
    _usedProviders.clear();
    _mode = DEFAULT_MODE;
    _isDefault = true;
}

void ProjectionCustomizations::init() {
    const std::vector<ProjectionProvider>& providers = SportInfo::instance().projectionProviders;
    if (providers.empty())
        return;
    _fractions.assign(providers.size(), NaN);
    _usedProviders.clear();
    for (int provider = 0; provider < std::ssize(providers); ++provider) {
        if (providers[provider].lastUpdated() > 0)
            _usedProviders.push_back(provider);
    }
    const int count = static_cast<int>(_usedProviders.size());
    for (int i = 0; i < count; ++i) {
        const int percent = WHOLE / count + (i < WHOLE % count ? 1 : 0);
        _fractions[_usedProviders[i]] = static_cast<double>(percent) / WHOLE;
    }
}

bool ProjectionCustomizations::setBlendingMix(const std::vector<double>& percents, bool save, int mode) {
    double sum = 0;
    for (const double percent : percents)
        sum += wholePercent(percent);
    if (sum != WHOLE) {
        if (save)
            Global::utility().reportError(moduleID, WRONG_SUM, {numberToText(sum)});
        return false;
    }

    _fractions = percents;
    _fractions.resize(SportInfo::instance().projectionProviders.size(), NaN);
    _usedProviders.clear();
    for (int provider = 0; provider < std::ssize(_fractions); ++provider) {
        _fractions[provider] /= WHOLE;
        if (_fractions[provider] > 0)
            _usedProviders.push_back(provider);
    }
    _mode = mode;
    if (save)
        AccountProfile::saveAccountSetup();
    return true;
}

int ProjectionCustomizations::getProjectionProviderPercentage(int provider) const {
    if (provider < 0 || provider >= std::ssize(_fractions))
        return 0;
    return truncateToInt(wholePercent(_fractions[provider] * WHOLE));
}

} // namespace tessellor
