/*
 * Keeps the blend as fractions by provider index, along with the list of providers that have a
 * share. Changes pass through `setFractions`, which rebuilds that list and ends any isolation of
 * one provider; `init` then fills in the equal shares itself. While a provider is isolated, the
 * user's own fractions wait in `_setAside`.
 */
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

// An entry of NaN means no share and must count as 0, or it would turn the whole sum into NaN.
double wholePercent(double percent) {
    return std::isnan(percent) ? 0 : roundHalfUp(percent);
}

} // namespace

bool ProjectionCustomizations::comparesProviders() {
    const LeaguePtr slot = AccountProfile::selectedLeague();
    return slot && slot->kind() == SlotKind::TradeEvaluation;
}

void ProjectionCustomizations::clear() {
    setFractions({});
    _mode = DEFAULT_MODE;
    _isDefault = true;
}

void ProjectionCustomizations::init() {
    const std::vector<ProjectionProvider>& providers = SportInfo::instance().projectionProviders;
    if (providers.empty())
        return;
    setFractions(std::vector<double>(providers.size(), NaN));
    for (int provider = 0; provider < std::ssize(providers); ++provider) {
        if (providers[provider].lastUpdated() > 0)
            _usedProviders.push_back(provider);
    }
    const int count = static_cast<int>(_usedProviders.size());
    for (int i = 0; i < count; ++i) {
        // The first providers take the remainder, so the sum is exactly 100: three providers get
        // 34, 33 and 33. With none the loop does not run, and nothing is divided by 0.
        const int percent = WHOLE / count + (i < WHOLE % count ? 1 : 0);
        _fractions[_usedProviders[i]] = static_cast<double>(percent) / WHOLE;
    }
}

bool ProjectionCustomizations::setBlendingMix(const std::vector<double>& percents, bool save, int mode) {
    double sum = 0;
    for (const double percent : percents)
        sum += wholePercent(percent);
    // Each percent is rounded before it is added, so three of 33.3 make 99 and are refused. A
    // refusal leaves the blend as it was.
    if (sum != WHOLE) {
        if (save)
            Global::utility().reportError(moduleID, WRONG_SUM, {numberToText(sum)});
        return false;
    }

    std::vector<double> fractions = percents;
    fractions.resize(SportInfo::instance().projectionProviders.size(), NaN);
    for (double& fraction : fractions)
        fraction /= WHOLE;
    setFractions(std::move(fractions));
    _mode = mode;
    if (save)
        AccountProfile::saveAccountSetup();
    return true;
}

void ProjectionCustomizations::isolateProvider(int provider) {
    // Copied first, since `setFractions` drops `_setAside`. Taking `usersBlend` keeps the user's
    // mix even when one provider is isolated straight after another.
    std::vector<double> users = usersBlend();
    std::vector<double> alone(SportInfo::instance().projectionProviders.size());
    alone.at(provider) = 1;
    setFractions(std::move(alone));
    _setAside = std::move(users);
}

void ProjectionCustomizations::restoreUsersBlend() {
    // The argument is passed by value, so the copy outlives the reset of `_setAside` inside.
    if (_setAside)
        setFractions(*_setAside);
}

void ProjectionCustomizations::setFractions(std::vector<double> fractions) {
    _fractions = std::move(fractions);
    _setAside.reset();
    _usedProviders.clear();
    for (int provider = 0; provider < std::ssize(_fractions); ++provider) {
        if (_fractions[provider] > 0)
            _usedProviders.push_back(provider);
    }
}

int ProjectionCustomizations::getProjectionProviderPercentage(int provider) const {
    if (provider < 0 || provider >= std::ssize(_fractions))
        return 0;
    // Rounding comes before the cut to an integer: 0.29 * 100 is slightly below 29 in a double and
    // would otherwise show as 28.
    return truncateToInt(wholePercent(_fractions[provider] * WHOLE));
}

} // namespace tessellor
