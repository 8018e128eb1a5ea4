/*
 * Shortens names to fit a table cell, estimating from width and font size how many characters
 * there is room for. Team names lose letters evenly from their longest words, while player names
 * give up the first name before the last.
 */
#include "league/services/display_formats.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace tessellor::CompressNameForUI {

namespace {

constexpr double CELL_PADDING = 6;
constexpr double ITEM_WIDTH = 12;
/// The width of an average character, as a share of the font size.
constexpr double CHARACTER_WIDTH = 0.6;

int charactersIn(double width, double fontSize) {
    // A width of 126 at size 10 leaves 120 / 6 = 20 characters.
    const double characters = (width - CELL_PADDING) / (CHARACTER_WIDTH * fontSize);
    // The cap keeps a tiny font size from overflowing the conversion to int.
    return characters > 0 ? static_cast<int>(std::min<double>(characters, std::numeric_limits<int>::max())) : 0;
}

/// Takes up to `excess` characters off the word but leaves its initial; gives how many are still to go.
qsizetype shorten(QString& word, qsizetype excess) {
    const qsizetype removed = std::min(excess, std::max<qsizetype>(word.size() - 1, 0));
    word.chop(removed);
    return excess - removed;
}

} // namespace

QString compressTeamName(const QString& name, int budget) {
    QStringList words = name.split(' ');
    // Past this check the budget covers the spaces and at least one letter, so the loop below
    // always finds a letter to chop.
    if (words.size() > budget)
        return name.left(std::max(budget, 0));
    const auto byLength = [](const QString& a, const QString& b) { return a.size() < b.size(); };
    // Searching backwards makes the last of equally long words lose first: "Alpha Bravo" at 9
    // becomes "Alpha Brav", then "Alph Brav".
    for (qsizetype length = name.size(); length > budget; --length)
        std::max_element(words.rbegin(), words.rend(), byLength)->chop(1);
    return words.join(' ');
}

QString compressTeamNameBasedOnWidth(const QString& name, double width, double fontSize) {
    return compressTeamName(name, charactersIn(width, fontSize));
}

QString compressPlayerName(const QString& name, int items, double width, double fontSize) {
    const qsizetype excess = name.size() - charactersIn(width - ITEM_WIDTH * items, fontSize);
    const QStringList fields = name.split(':');
    const bool lastNameFirst = fields.first().indexOf(", ") > 0;
    const QString separator = lastNameFirst ? ", " : " ";
    QStringList words = fields.first().split(separator);
    if (excess < 0 || words.size() < 2)
        return name;

    // "Doe, Jane:XY" with 4 too many becomes "Do, J:XY": three come off the first name, one off
    // the last. The part after the colon counts towards the length but is never cut.
    const qsizetype left = shorten(words[lastNameFirst ? 1 : 0], excess);
    shorten(words[lastNameFirst ? 0 : 1], left);
    return words.join(separator) + (fields.size() > 1 ? ':' + fields[1] : QString());
}

} // namespace tessellor::CompressNameForUI
