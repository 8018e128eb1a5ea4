/*
 * Rounds a chart's points for display as they are stored, and trims leading points from x and
 * every series together.
 */
#include "league/results/probe_data_set.h"

#include "platform/numbers.h"

#include <utility>

namespace tessellor {

void ProbeDataSet::setXData(Series values) {
    _xData = std::move(values);
    if (_xData.empty())
        return;
    const auto steps = static_cast<double>(_xData.size() - 1);
    const double span = _xData.back() - _xData.front();
    // Five values from 0 to 4 span 4 in 4 steps and stay whole; from 0 to 6 they get one decimal.
    const int decimals = span > 2 * steps || span == steps ? 0 : 1;
    for (double& value : _xData)
        value = roundHalfUp(value, decimals);
}

void ProbeDataSet::setYData(std::vector<Series> series) {
    _yData = std::move(series);
    for (Series& values : _yData) {
        for (double& value : values)
            value = roundHalfUp(value, 3);
    }
}

void ProbeDataSet::dropNegativeX() {
    while (!_xData.empty() && _xData.front() < 0) {
        _xData.erase(_xData.begin());
        for (Series& values : _yData) {
            // A series may be shorter than x.
            if (!values.empty())
                values.erase(values.begin());
        }
    }
}

} // namespace tessellor
