/*
 * Turns the site's scoring sentences into one number per vector element. sentencesByPosition
 * gathers the texts that hold for a position, and scoringVector walks the table rows of its type.
 * For each row readScoringText splits a text into tiers, recordsOf cuts them to the row's band,
 * and valueOf weighs what is left before it is added to the row's element. Positions, sentences
 * and vectors share one index, the position ID. The order of the rows matters, because a big
 * game's bonus is measured against the per-yard value already stored.
 */
#include "sites/cbs/scoring.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "platform/look_up.h"
#include "sites/cbs/scoring_table.h"
#include "sites/cbs/scoring_text.h"
#include "sites/scoring_vector.h"
#include "sites/site_text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace tessellor::cbs {
namespace {

using enum CbsRule::Kind;

/// The sentences that hold for one position, by stat code.
using Sentences = std::multimap<QString, QString>;

/// The points that one tier of a sentence pays over its share of one rule's range. The share may be empty.
struct CbsRuleXML {
    // Both bounds are included. A rangeMax below rangeMin means that the share is empty.
    double rangeMin = 0;
    double rangeMax = 0;
    // For one event or unit; where a paid-once rule meets a `per` above 1, the total reached by
    // the middle of the rule's range.
    double points = 0;
    double per = 0;
};

QString sentenceOf(const OrderedJson& records) {
    return toText(member(element(records, 0), "setting"));
}

QString positionOfLabel(const QString& label) {
    static const std::map<QString, QString> positions{
        {"Quarterbacks", "QB"}, {"Running Backs", "RB"},   {"Wide Receivers", "WR"},
        {"Tight Ends", "TE"},   {"Kickers", "K"},          {"Defensive Linemen", "DL"},
        {"Linebackers", "LB"},  {"Defensive Backs", "DB"}, {"Defense/STs", "DST"},
    };
    // A label that is not listed stands for itself, so a heading that ends in a short name such as
    // RB matches too.
    return lookUp(positions, label).value_or(label);
}

/// By position ID. A position's own sentence about a stat takes the place of the league's general one.
std::vector<Sentences> sentencesByPosition(const OrderedJson& scoringSystem, const std::vector<Position>& positions) {
    std::vector<Sentences> sentences(positions.size());
    for (const auto& [key, stats] : members(scoringSystem)) {
        const QString heading = QString::fromStdString(key);
        if (!heading.contains("Special Scoring for"))
            continue;
        const QString name = positionOfLabel(replaceFirst(heading, "Special Scoring for "));
        // A position named TQB answers to the QB heading. Only the first match gets the sentences,
        // and a heading that matches no position is dropped.
        const auto position = std::ranges::find(
            positions, name, [](const Position& candidate) { return replaceFirst(candidate.name, "TQB", "QB"); });
        if (position == positions.end())
            continue;
        for (const auto& [code, records] : members(stats))
            sentences[position - positions.begin()].emplace(QString::fromStdString(code), sentenceOf(records));
    }

    // A code found on both sides keeps both sentences, and scoringVector then adds up what they
    // pay.
    Sentences general;
    for (const char* side : {"Offensive", "Defensive"}) {
        for (const auto& [code, records] : members(member(scoringSystem, side)))
            general.emplace(QString::fromStdString(code), sentenceOf(records));
    }
    for (Sentences& own : sentences) {
        // Merging moves the entries out of their source, so each position needs its own copy. A
        // multimap would also keep two sentences of one code, so the overridden ones have to go
        // first.
        Sentences inherited = general;
        std::erase_if(inherited, [&](const auto& sentence) { return own.contains(sentence.first); });
        own.merge(inherited);
    }
    return sentences;
}

// Cuts a tier to the rule's band: 50+ on a band of 50 to 55 becomes 50 to 55. Bounds that come out
// reversed mean that the two do not meet. A bound that is NaN becomes 0.
CbsRuleXML overlap(const ScoringTier& tier, const CbsRule& rule) {
    const double from = std::isnan(tier.from) ? 0 : std::max<double>(tier.from, rule.band.low);
    const double to = std::isnan(tier.to) ? 0 : std::min<double>(tier.to, rule.band.high);
    return {std::trunc(from), std::trunc(to), tier.points, tier.per};
}

void addRange(std::vector<CbsRuleXML>& records, const ScoringTier& tier, const CbsRule& rule) {
    CbsRuleXML record = overlap(tier, rule);
    const bool isPaidOnce = rule.kind == Bonus || rule.kind == GameBonus;
    if (isPaidOnce && tier.per > 1) {
        // What the tier has paid by the middle of the rule's range; one that ended below the range counts in full.
        const double unitsBelow = std::max(0.0, std::min(record.rangeMin, record.rangeMax) - tier.from + 1);
        const double unitsWithin = std::max(0.0, record.rangeMax - record.rangeMin + 1);
        // With 1 point per 25 from 0 on, a rule for 300 to 349 gets (301 + 50 / 2) / 25 = 13.04. A
        // tier of 0 to 99 at 1 per 10 gets 100 / 10 = 10 although its share is empty, so emptiness
        // must not be tested here.
        record.points *= (unitsBelow + unitsWithin / 2) / tier.per;
        if (record.points != 0 && !std::isnan(tier.from))
            records.push_back(record);
        return;
    }
    // A range that takes points away adds nothing to a rule for large totals.
    if (rule.kind == SpecialProduct)
        record.points = std::max(record.points, 0.0);
    if (!isPaidOnce) {
        // A lump sum is brought down to one unit by the middle of its range: 8 points for 1 to 15
        // receptions make 1 each. Sums below 1 are kept as they are.
        const double middle = (record.rangeMin + record.rangeMax) / 2;
        if (tier.per != 0)
            record.points /= tier.per;
        else if (record.points >= 1 && middle != 0)
            record.points /= middle;
    }
    if (record.rangeMax >= record.rangeMin)
        records.push_back(record);
}

void addBonus(std::vector<CbsRuleXML>& records, const ScoringTier& tier, const CbsRule& rule) {
    CbsRuleXML record = overlap(tier, rule);
    if (rule.kind == SpecialProduct) {
        // The bonus is shared out over the band's units. Its range then becomes the whole band, so
        // that valueOf does not weigh it a second time.
        record.points /= rule.band.width();
        record.rangeMin = rule.band.low;
        record.rangeMax = rule.band.high;
    }
    // The second test drops a bonus that starts above the band, which the widened range would
    // otherwise hide, and one whose start is NaN.
    if (record.rangeMax >= record.rangeMin && tier.from <= record.rangeMax)
        records.push_back(record);
}

std::vector<CbsRuleXML> recordsOf(const ScoringText& text, const CbsRule& rule) {
    std::vector<CbsRuleXML> records;
    if (text.flat != 0)
        records.push_back({double(rule.band.low), double(rule.band.high), text.flat});
    for (const ScoringTier& tier : text.ranges) {
        if (tier.points != 0)
            addRange(records, tier, rule);
    }
    for (const ScoringTier& tier : text.bonuses) {
        if (tier.points != 0)
            addBonus(records, tier, rule);
    }
    return records;
}

/// What a record adds to its rule's element: its points, weighted by how much of the rule's range it covers.
double valueOf(const CbsRuleXML& record, const CbsRule& rule, const std::vector<double>& vector) {
    // Units count from 1, since no events earn nothing. The outer max keeps a band of 0 to 0 one
    // unit wide.
    const double ruleWidth = std::max(1, rule.band.high - std::max(1, rule.band.low) + 1);
    // A Bonus can be earned at 0, as for a shut-out, so its start is not raised to 1.
    const double start = rule.kind == Bonus ? record.rangeMin : std::max(1.0, record.rangeMin);
    const double width = std::max(0.0, record.rangeMax - start + 1);
    // A 5 point tier of 0 to 9 covers 3 of the 7 units of a 7 to 13 band and adds 3 * 5 / 7, about
    // 2.14.
    const auto weighted = [&](double points) { return width == ruleWidth ? points : width * points / ruleWidth; };

    if (rule.kind == SpecialProduct && width == 1 && rule.band.low != 0)
        return record.points;
    // Takes the per-unit line off the running total from addRange. At 0.04 a yard, 13.04 - 0.5 *
    // 0.04 * 650 leaves 0.04, so plain yardage scoring yields almost no extra bonus.
    if (rule.kind == GameBonus && record.per != 0 && record.per != 1)
        return record.points - weighted(0.5 * vector[rule.baseItem] * (record.rangeMax + record.rangeMin + 1));
    return weighted(record.points);
}

std::vector<double> scoringVector(const Sentences& sentences, const Position& position) {
    std::vector<double> vector = ScoringVector::zeros(position.type);
    std::vector<int> flatValues(vector.size());
    // A GameBonus row reads the element of its base item, so the table has to list the base row
    // first.
    for (const CbsRule& rule : scoringTable(position.type)) {
        if (!positionTakesStat(position.name, rule.event))
            continue;
        for (auto [sentence, end] = sentences.equal_range(rule.event); sentence != end; ++sentence) {
            const ScoringText text = readScoringText(sentence->second, rule.event);
            // Two flat sentences of 6 points on one element sum to 12, and the division by 2 below
            // brings back 6.
            flatValues[rule.item] += text.flat != 0 ? 1 : 0;
            for (const CbsRuleXML& record : recordsOf(text, rule)) {
                // One infinite or NaN value would spoil the element for every later addition, so
                // it is skipped.
                if (const double sum = vector[rule.item] + valueOf(record, rule, vector); std::isfinite(sum))
                    vector[rule.item] = sum;
            }
        }
    }
    // Several flat values on one element name the same event in different ways, so they are averaged.
    for (std::size_t i = 0; i < vector.size(); ++i)
        vector[i] /= std::max(1, flatValues[i]);
    return vector;
}

// Compares numbers of matchups, so a week without a game or with two counts. A league without
// teams passes as equal.
bool playEqualSchedules(const LeagueConfiguration& league) {
    std::vector<std::size_t> games(league.teams().size());
    for (int team = 0; team < std::ssize(games); ++team) {
        for (int week = 1; week <= league.numRegSeasonWeeks(); ++week)
            games[team] += league.getTeamMatchups(week, team).size();
    }
    return std::ranges::adjacent_find(games, std::not_equal_to()) == games.end();
}

} // namespace

std::vector<std::vector<double>> scoringVectors(const OrderedJson& scoringSystem,
                                                const std::vector<Position>& positions) {
    const std::vector<Sentences> sentences = sentencesByPosition(scoringSystem, positions);
    std::vector<std::vector<double>> vectors;
    vectors.reserve(positions.size());
    for (std::size_t id = 0; id < positions.size(); ++id)
        vectors.push_back(scoringVector(sentences[id], positions[id]));
    return vectors;
}

QStringList uncountedRules(const OrderedJson& scoringSystem, const std::vector<Position>& positions) {
    const auto hasRow = [](const QString& type, const QString& code) {
        return std::ranges::any_of(scoringTable(type), [&](const CbsRule& rule) { return rule.event == code; });
    };
    const auto isCounted = [&](const QString& code) {
        return std::ranges::any_of(positions, [&](const Position& position) {
            return positionTakesStat(position.name, code) && hasRow(position.type, code);
        });
    };
    // Looks at types that no position of the league has. With no defensive players in the league,
    // a TK sentence has its row only there and is not reported.
    const auto concernsOthers = [&](const QString& code) {
        return std::ranges::any_of(PositionType::LEGAL_VALUES, [&](const QString& type) {
            return std::ranges::find(positions, type, &Position::type) == positions.end() && hasRow(type, code);
        });
    };
    const auto awardsPoints = [](const ScoringText& text) {
        const auto pays = [](const ScoringTier& tier) { return tier.points != 0; };
        return text.flat != 0 || std::ranges::any_of(text.ranges, pays) || std::ranges::any_of(text.bonuses, pays);
    };

    QStringList uncounted;
    // General sentences are repeated under many positions, hence the test for codes already
    // listed. Whether a code counts is asked of the whole league, not of the position that carries
    // the sentence.
    for (const Sentences& own : sentencesByPosition(scoringSystem, positions)) {
        for (const auto& [code, sentence] : own) {
            if (!uncounted.contains(code) && awardsPoints(readScoringText(sentence, code)) && !isCounted(code) &&
                !concernsOthers(code))
                uncounted.append(code);
        }
    }
    return uncounted;
}

void parseScoringRulesXML(const OrderedJson& scoringSystem, LeagueConfiguration& league) {
    const auto vectors = scoringVectors(scoringSystem, league.positions());
    // Relies on numOfPositions matching the size of positions(), since the index is not checked.
    for (int id = 0; id < league.numOfPositions(); ++id)
        ScoringVector::write(league, id, vectors[id]);
    // Equal schedules leave the win criterion as it was.
    if (!playEqualSchedules(league))
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
}

} // namespace tessellor::cbs
