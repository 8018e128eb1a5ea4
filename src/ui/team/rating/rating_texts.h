#pragma once

#include <QString>
#include <QStringList>

namespace tessellor {

struct TeamRating;

/// What the two analyses aim at in a league of this kind.
QString opportunityText(bool hasPlayoffs, bool isDecidedByPoints);

/// "1.23%, 0.500% and 0.0312%".
QString formatArray(const QStringList& gains);
/// The result of a waiver analysis for the loaded league. Rounds that add nothing are left out.
QString waiverSentence(const TeamRating& rating);
QString tradeSentence(int partners);

} // namespace tessellor
