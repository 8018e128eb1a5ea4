#pragma once

#include "platform/single_instance.h"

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
    std::vector<double> _fractions;
    std::vector<int> _usedProviders;
    int _mode = DEFAULT_MODE;
    bool _isDefault = true;
};

} // namespace tessellor
