#pragma once

#include "platform/single_instance.h"

#include <optional>
#include <vector>

namespace tessellor {

/// The user's blend: the share that each provider has in the projections.
class ProjectionCustomizations : public SingleInstance<ProjectionCustomizations> {
public:
    static constexpr auto moduleID = "PC";
    static constexpr int DEFAULT_MODE = 2;

    /// The selected slot evaluates trades, and so looks at every provider alone as well as at the blend.
    static bool comparesProviders();

    void clear();
    /// Splits the blend equally, in whole percents, over the providers that have released projections.
    void init();
    /// Takes whole percents by provider index, if they add up to 100. With `save` it stores the account set-up, or
    /// reports a wrong sum.
    bool setBlendingMix(const std::vector<double>& percents, bool save = true, int mode = DEFAULT_MODE);

    /// Sets the user's blend aside and gives one provider the whole, until `restoreUsersBlend` or a new blend.
    void isolateProvider(int provider);
    void restoreUsersBlend();
    /// The fractions that the user chose, even while they are set aside.
    const std::vector<double>& usersBlend() const { return _setAside ? *_setAside : _fractions; }

    /// Fractions by provider index. A provider whose entry is missing or NaN has no share.
    const std::vector<double>& projectionProviderPercentages() const { return _fractions; }
    /// The same in whole percents.
    int getProjectionProviderPercentage(int provider) const;
    /// The providers with a share, ascending.
    const std::vector<int>& usedProjectionProviderIDs() const { return _usedProviders; }
    int mode() const { return _mode; }

    /// A default blend is not stored, so that it keeps following the providers as they come and go.
    bool isDefault() const { return _isDefault; }
    void setIsDefault(bool isDefault) { _isDefault = isDefault; }

private:
    void setFractions(std::vector<double> fractions);

    std::vector<double> _fractions;
    std::optional<std::vector<double>> _setAside;
    std::vector<int> _usedProviders;
    int _mode = DEFAULT_MODE;
    bool _isDefault = true;
};

} // namespace tessellor
