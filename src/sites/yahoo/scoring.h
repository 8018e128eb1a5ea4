#pragma once

#include "sites/yahoo/answers.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace tessellor::yahoo {

/// A `ScoringVector` for each `PositionType`: Yahoo scores all positions of a type alike.
using ScoringByType = std::map<QString, std::vector<double>>;

/// Categories that the league set-up has no item for are left out. Throws `AssemblyError` when the modifiers do not
/// suffice for the categories.
ScoringByType convertScoring(const std::vector<StatCategory>& categories, const std::vector<StatModifier>& modifiers);
/// The names of the categories that award points and have no item, each once, in the order of the answer, with whose
/// points they leave out: "Return Touchdowns (offensive players)".
QStringList uncountedCategories(const std::vector<StatCategory>& categories,
                                const std::vector<StatModifier>& modifiers);

} // namespace tessellor::yahoo
