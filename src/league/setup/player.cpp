/*
 * Sorts player IDs into kinds by their letters alone, and builds or strips the marks that such IDs
 * carry. The kind tests share one digit-skipping comparison.
 */
#include "league/setup/player.h"

namespace tessellor {
namespace {

// Digits may stand anywhere, and case counts: "pp12" and "1p2p" both match "pp", "PP1" doesn't.
bool equalsWithoutDigits(QStringView text, QStringView letters) {
    qsizetype matched = 0;
    for (const QChar character : text) {
        if (character >= u'0' && character <= u'9')
            continue;
        if (matched == letters.size() || character != letters[matched])
            return false;
        ++matched;
    }
    // Catches texts that end too early, such as "p1" or an empty one.
    return matched == letters.size();
}

} // namespace

bool isPseudoPlayerID(QStringView playerID) {
    return equalsWithoutDigits(playerID, u"pp");
}

bool isPlaceholderID(QStringView playerID) {
    return equalsWithoutDigits(playerID, u"empty");
}

bool isStandInID(QStringView playerID) {
    return isPseudoPlayerID(playerID) || isPlaceholderID(playerID);
}

QString placeholderID(int positionID) {
    return QStringLiteral("empty") + QString::number(positionID);
}

QString basePlayerID(const QString& playerID) {
    QString base = playerID;
    // Both marks are cut, whichever comes first: "77_inst_2_oos_1" becomes "77_inst_2", then "77".
    for (const QStringView mark : {QStringView(u"_oos_"), QStringView(u"_inst_")}) {
        if (const qsizetype at = base.indexOf(mark); at >= 0)
            base.truncate(at);
    }
    return base;
}

} // namespace tessellor
