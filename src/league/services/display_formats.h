#pragma once

#include <QString>

namespace tessellor {

namespace CompressNumberForUI {

/// About three significant digits, for a narrow cell: "0.500", "99.9", "151", "1.23e8".
QString convertNumberToString(double value);

} // namespace CompressNumberForUI

/// Widths are in pixels, and `fontSize` is the theme's size for table contents.
namespace CompressNameForUI {

/// Trims the longest words until the name has at most `budget` characters.
QString compressTeamName(const QString& name, int budget);
QString compressTeamNameBasedOnWidth(const QString& name, double width, double fontSize);

/// Shortens the first name, then the last, to fit a cell that the name shares with `items` small icons.
QString compressPlayerName(const QString& name, int items, double width, double fontSize);

} // namespace CompressNameForUI

} // namespace tessellor
