#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tessellor {

/// One chart of the season's results, its numbers rounded for display.
class ProbeDataSet {
public:
    using Series = std::vector<double>;

    QString heading;
    QString yAxisLabel;
    QString xAxisLabel;
    QStringList yLabels; ///< One for each series.
    QStringList info;    ///< Lines that say what the chart shows.

    const Series& xData() const { return _xData; }
    /// Keeps whole numbers where the values are consecutive or widely spread, else one decimal.
    void setXData(Series values);

    const std::vector<Series>& yData() const { return _yData; }
    /// Keeps three decimals.
    void setYData(std::vector<Series> series);

    /// Drops the leading points whose x is below 0.
    void dropNegativeX();

    void clear() { *this = {}; }

private:
    Series _xData;
    std::vector<Series> _yData;
};

} // namespace tessellor
