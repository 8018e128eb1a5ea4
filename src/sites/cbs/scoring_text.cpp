/*
 * Reads the site's English scoring sentences by cutting them at fixed words. readScoringText first
 * evens out the wording, then picks one of the forms by the marks it finds: tiers with "=", a base
 * with extras, a bonus alone or a plain number. Each reader strips the stat code, since a number
 * with letters left beside it cannot be read. Tiers go through addIfFinite, which keeps unreadable
 * points out of the result.
 */
#include "sites/cbs/scoring_text.h"

#include "platform/coerce.h"
#include "sites/site_text.h"

#include <QStringList>

#include <cmath>

namespace tessellor::cbs {
namespace {

// Singular, because readScoringText has already turned "points" into this.
const QLatin1String POINT("point");
const QLatin1String FOR_EVERY("for every");

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

/// A piece that is missing counts as 0; one that is no number gives NaN.
double readNumber(const QString& text) {
    return isBlank(text) ? 0 : toNumber(text);
}

double numberAt(const QString& text, const QString& separator, int index) {
    return readNumber(piece(text, separator, index));
}

// Ignores a match at the very start, where a separator would have nothing before it.
bool holdsAfterStart(const QString& text, const QString& part) {
    return text.indexOf(part, 1) > 0;
}

bool mentionsBonus(const QString& text) {
    return text.contains("Plus") && text.contains("bonus @");
}

// Checks points and `per` alone. Bounds may be infinite for an open tier or NaN, and whoever uses
// the tier has to deal with that.
void addIfFinite(std::vector<ScoringTier>& tiers, const ScoringTier& tier) {
    if (std::isfinite(tier.points) && std::isfinite(tier.per))
        tiers.push_back(tier);
}

/// "Plus a 3 point bonus @ 300+ PaYd", any number of times. Only parts that hold `marker` count.
void readBonuses(const QString& text, const QString& code, std::vector<ScoringTier>& bonuses,
                 const QString& marker = {}) {
    for (QString part : text.split("Plus a")) {
        if (isBlank(part) || !part.contains(marker))
            continue;
        // Leaves " 3 point 300+ " of the example, so the points stand before the word and the
        // threshold between it and the plus sign.
        part.remove(code).remove("bonus @ ");
        addIfFinite(bonuses, {numberAt(piece(part, POINT, 1), "+", 0), OPEN_END, numberAt(part, POINT, 0)});
    }
}

/// Turns every "for every 25 PaYds" into "per 25 ,". The site puts nothing between two tiers, so this is what
/// separates them.
QString markTierEnds(QString text, const QString& code) {
    const bool isSingular = text.contains("for every 1 " + code) || text.contains("for every 1.0 " + code);
    const QString unit = isSingular ? code : code + "s";
    // Each replacement starts with "per" at the same place, so the search moves on from the next
    // character. If the code does not follow, the rest of the text stays as it is.
    for (auto start = text.indexOf(FOR_EVERY); start >= 0; start = text.indexOf(FOR_EVERY, start + 1)) {
        const auto unitAt = text.indexOf(code, start);
        if (unitAt < 0)
            break;
        const QString phrase = text.mid(start, unitAt + unit.size() - start);
        text.replace(phrase, "per" + phrase.mid(FOR_EVERY.size()).replace(unit, ","));
    }
    return text;
}

/// "0 - 99 = 1 point per 10" or "100+ = 2 point per 10".
void readPerUnitTier(const QString& tier, std::vector<ScoringTier>& ranges) {
    const QString bounds = piece(tier, "=", 0);
    const QString rate = piece(tier, "=", 1);
    const bool isOpen = holdsAfterStart(bounds, "+");
    const QString from = piece(bounds, isOpen ? "+" : " - ", 0);
    const QString to = piece(bounds, " - ", 1);
    // A blank bound would be read as 0 and yield a tier that the sentence never named, so the tier
    // is dropped.
    if (isBlank(from) || (!isOpen && isBlank(to)))
        return;
    addIfFinite(ranges, {readNumber(from), isOpen ? OPEN_END : readNumber(to),
                         readNumber(piece(rate, "per", 0).remove(POINT)), numberAt(rate, "per", 1)});
}

ScoringText readPerUnitForm(const QString& text, const QString& code) {
    ScoringText result;
    // "0 - 99 RuYds = 1 point for every 10 RuYds 100+ RuYds = 2 point for every 10 RuYds" falls
    // into two tiers here. A bonus behind the last one becomes a piece of its own.
    for (QString tier : markTierEnds(text, code).replace(code + "s", code).split(',')) {
        if (tier.contains("per"))
            readPerUnitTier(tier.remove(code), result.ranges);
        else if (mentionsBonus(tier))
            readBonuses(tier, code, result.bonuses);
    }
    return result;
}

/// "0 - 6 PA = 8 point 7 - 13 PA = 6 point 14+ PA = 1 point".
ScoringText readTierForm(QString text, const QString& code) {
    // Left at 0 to 1, the shut-out's points would also count for one unit of the 1 to 6 band.
    if (code == "PA")
        text = replaceFirst(text, "0 - 1 PA", "0 - 0 PA"); // The site's way to say "shut-out".
    text.replace(code + "s", code);

    ScoringText result;
    for (QString tier : text.split(" point")) {
        // Passes over the rest after the last " point" and the pieces of a bonus, which have no
        // equals sign.
        if (!tier.contains('='))
            continue;
        tier.remove(code);
        const QString bounds = piece(tier, "=", 0);
        const double points = numberAt(tier, "=", 1);
        if (holdsAfterStart(tier, "+"))
            addIfFinite(result.ranges, {numberAt(bounds, "+", 0), OPEN_END, points});
        else
            addIfFinite(result.ranges, {numberAt(bounds, " - ", 0), numberAt(bounds, " - ", 1), points});
    }
    // The marker keeps out the tiers that stand before the first bonus in the same text.
    if (mentionsBonus(text))
        readBonuses(text, code, result.bonuses, "bonus @ ");
    return result;
}

/// "3 point" (the base, which has no bounds), "1 point for a FG of 40 to 49 Yds" or "2 point for a FG of 50+ Yds".
ScoringTier readDistanceTier(QString part, const QString& code) {
    // Bounds of 0 and 0 are how readBasePlusForm recognises the base.
    if (!part.contains("for"))
        return {0, 0, numberAt(part, POINT, 0)};
    part.remove("for a " + code + " of").remove("Yds");
    const double points = numberAt(part, POINT, 0);
    const QString distance = piece(part, POINT, 1);
    if (part.contains("to"))
        return {numberAt(distance, " to ", 0), numberAt(distance, " to ", 1), points};
    return {numberAt(distance, "+", 0), OPEN_END, points};
}

/// A base and extras for long plays. Each tier of the result carries its total.
ScoringText readBasePlusForm(const QString& text, const QString& code) {
    std::vector<ScoringTier> tiers;
    for (const QString& part : text.split("Plus")) {
        if (!isBlank(part))
            addIfFinite(tiers, readDistanceTier(part, code));
    }

    ScoringText result;
    double base = 0;
    // "3 point Plus 1 point for a FG of 40 to 49 Yds Plus 2 point for a FG of 50+ Yds" gives 3 for
    // 1 to 39, 4 for 40 to 49 and 5 from 50 on. Extras add the base read so far, so it has to come
    // first.
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        ScoringTier tier = tiers[i];
        if (tier.from == 0 && tier.to == 0) {
            base = tier.points;
            if (i + 1 < tiers.size())
                tier = {1, tiers[i + 1].from - 1, base};
        } else {
            tier.points += base;
        }
        // Stored as bonuses, because the points are for one event. As ranges, they would be
        // divided by the middle of the distance when the vector is built.
        addIfFinite(result.bonuses, tier);
    }
    return result;
}

} // namespace

ScoringText readScoringText(QString text, const QString& code) {
    text.replace("points", POINT).remove("against");

    // Has to come before the test for "Plus", since tiers can carry a bonus as well.
    if (holdsAfterStart(text, " = "))
        return holdsAfterStart(text, FOR_EVERY) ? readPerUnitForm(text, code) : readTierForm(text, code);
    if (text.contains("Plus") && text.contains("for"))
        return readBasePlusForm(text, code);

    ScoringText result;
    if (mentionsBonus(text))
        readBonuses(text, code, result.bonuses);
    else if (const double flat = readNumber(text.remove(POINT)); std::isfinite(flat))
        result.flat = flat;
    return result;
}

} // namespace tessellor::cbs
