#include "sites/mfl/scoring.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/lists.h"
#include "sites/league_assembly.h"
#include "sites/mfl/league_settings.h"
#include "sites/mfl/scoring_table.h"
#include "sites/scoring_vector.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace tessellor::mfl {

namespace {

using Row = MyFantasyLeagueRule;

/// What one of the site's rules comes to in one row of the table.
struct MyFantasyLeagueRuleXML {
    Band covered;
    double points = 0;
    bool specialBonus = false; ///< It comes from steps, and so is already net of the points per yard.
    std::vector<int> positionIDs{};
};

/// By the row that they matched, in the order of the answer.
using Matches = std::map<const Row*, std::vector<MyFantasyLeagueRuleXML>>;

/// "0-99", "-5-10" or "-10--5".
Band readRange(const QString& text) {
    const QStringList parts = text.split('-');
    if (parts.size() == 4)
        return {-toInt(parts[1]), -toInt(parts[3])};
    if (parts.size() == 3)
        return {-toInt(parts[1]), toInt(parts[2])};
    return {truncateToInt(toNumber(parts[0], 0) + 0.5), toInt(parts.value(1))};
}

double readPoints(const QString& text, double whenEmpty) {
    return text.isEmpty() ? whenEmpty : toNumber(text);
}

/// One of the site's rules, on its way through the rows of its event.
class SiteRule {
public:
    explicit SiteRule(const ScoringRuleText& text) : _range(readRange(text.range)) {
        if (const QStringList factors = text.points.split('*'); factors.size() == 2) {
            _form = Form::PerUnit;
            _points = readPoints(factors[1], 0);
        } else if (const QStringList ratio = text.points.split('/'); ratio.size() == 2) {
            readRatio(readPoints(ratio[0], 1), ratio[1] == "single" ? 1 : toNumber(ratio[1]));
        } else {
            _points = readPoints(text.points, 0);
        }
    }

    bool isUsable() const { return std::isfinite(_points); }

    /// A rule in steps moves on with every row that it matches, so the rows have to come in order.
    std::optional<MyFantasyLeagueRuleXML> match(const Row& row) {
        if (row.band.high < _range.low || row.band.low > _range.high)
            return std::nullopt;

        const Band covered{std::max(_range.low, row.band.low), std::min(_range.high, row.band.high)};
        const double middle = (covered.low + covered.high) / 2.0;
        switch (_form) {
        case Form::PerUnit: return {{covered, row.kind == Row::Product ? _points : 0}};
        case Form::Flat:
            // A flat award becomes the rate that earns as much in the middle of the band.
            return {{covered, row.kind == Row::Product ? _points / (middle == 0 ? 0.5 : middle) : _points}};
        case Form::Rate:
        case Form::Steps: break;
        }
        if (row.kind == Row::SpecialProduct)
            return {{covered, middle * _points}};
        if (_form == Form::Steps)
            return {{covered, _points * takeSteps(row.band), true}};
        return {{covered, _points}};
    }

private:
    enum class Form {
        Flat,    ///< "6": once, for a measure within the range.
        PerUnit, ///< "*4"
        Rate,    ///< "1/25"
        Steps,   ///< "2/50": 2 points at every full 50, whatever the range.
    };

    void readRatio(double points, double units) {
        _form = points > 1 && units > 1 ? Form::Steps : Form::Rate;
        _points = _form == Form::Steps ? points : points / units;
        if (_form == Form::Steps) {
            _step = truncateToInt(units);
            _range = {_step, _step};
        }
    }

    /// How many steps a game within the band earns on average. What it does not reach of them goes to the next band.
    double takeSteps(const Band& band) {
        double steps = std::exchange(_carry, 0);
        for (; band.contains(_range.high); _range.high += _step) {
            const double share = double(band.high - _range.high) / (band.high - band.low);
            steps += share;
            _carry += 1 - share;
        }
        return steps;
    }

    Form _form = Form::Flat;
    double _points = 0;
    Band _range; ///< In steps, its upper end is the next step.
    int _step = 0;
    double _carry = 0;
};

/// The league's position that the site means by a name, which also stands for the team position where only that exists.
std::optional<int> findPosition(const LeagueConfiguration& league, const QString& name) {
    const auto first = [&](const auto& isMeant) -> std::optional<int> {
        for (int positionID = 0; const Position& position : league.positions()) {
            if (isMeant(position.name) && PositionType::LEGAL_VALUES.contains(position.type))
                return positionID;
            ++positionID;
        }
        return std::nullopt;
    };
    const auto exact = first([&](const QString& own) { return own.section('+', -1) == name; });
    return exact ? exact : first([&](const QString& own) { return own == "TM" + name; });
}

/// In the order in which a rule visits them.
const QStringList& positionTypes() {
    static const QStringList types{PositionType::OFFENSIVE_PLAYER, PositionType::DEFENSIVE_PLAYER,
                                   PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER, PositionType::COACH};
    return types;
}

/// The rules that reach no item, by event code in the order of the answer, each with the site's names of the league's
/// positions whose points it would have moved.
using Uncounted = std::vector<std::pair<QString, QStringList>>;

bool hasEvent(const QString& positionType, const QString& event) {
    return std::ranges::any_of(scoringTable(positionType), [&](const Row& row) { return row.event == event; });
}

/// Whether the site scores the event for players of the type although our table counts it only for others: the
/// returns, which are the team defence's and also those of the offence's returners.
bool isAlsoScoredFor(const QString& positionType, const QString& event) {
    static const QStringList returns{"UY", "#UT", "KY", "#KT"};
    return positionType == PositionType::OFFENSIVE_PLAYER && returns.contains(event);
}

void addUncounted(Uncounted& uncounted, const QString& event, const QStringList& positions) {
    if (positions.isEmpty())
        return;
    auto entry = std::ranges::find(uncounted, event, &Uncounted::value_type::first);
    if (entry == uncounted.end())
        entry = uncounted.insert(entry, {event, {}});
    for (const QString& name : positions) {
        if (!entry->second.contains(name))
            entry->second.append(name);
    }
}

void matchBlock(const LeagueConfiguration& league, const PositionRules& block, Matches& matches, Uncounted& uncounted) {
    std::map<QString, std::vector<int>> positionsByType;
    std::vector<std::pair<QString, QString>> namesInLeague; // the site's name and the type, in the block's order
    std::set<QString> typesNotInLeague;
    for (const QString& name : block.positions) {
        if (const std::optional<int> positionID = findPosition(league, name)) {
            const QString& type = league.getPositionType(*positionID);
            positionsByType[type].push_back(*positionID);
            if (!contains(namesInLeague, std::pair(name, type)))
                namesInLeague.emplace_back(name, type);
        } else if (const std::optional<int> base = basePosition(name)) {
            typesNotInLeague.insert(LeagueAssembly::positionTypeOf(*base));
        }
    }

    for (const ScoringRuleText& text : block.rules) {
        SiteRule rule(text);
        std::set<QString> countedFor;
        for (const QString& type : positionTypes()) {
            if (!rule.isUsable() || !positionsByType.contains(type))
                continue;
            for (const Row& row : scoringTable(type)) {
                if (auto match = row.event == text.event ? rule.match(row) : std::nullopt) {
                    match->positionIDs = positionsByType[type];
                    matches[&row].push_back(std::move(*match));
                    countedFor.insert(type);
                }
            }
        }
        if (text.event.isEmpty())
            continue;
        // An event that no position of the league counts and that is one of the positions that the block names and the
        // league does not have is meant for those: a defensive player's in a block that also names offensive
        // positions, say. Any other goes uncounted for the positions that the league has. So does an event that some
        // type counts for a type that the site also scores it for: the offence's returners, beside the team defence.
        const bool isForOthers =
            std::ranges::any_of(typesNotInLeague, [&](const QString& type) { return hasEvent(type, text.event); });
        const auto isUncounted = [&](const QString& type) {
            if (countedFor.contains(type))
                return false;
            return isAlsoScoredFor(type, text.event) || (countedFor.empty() && !isForOthers);
        };
        QStringList names;
        for (const auto& [name, type] : namesInLeague) {
            if (isUncounted(type))
                names.append(name);
        }
        addUncounted(uncounted, text.event, names);
    }
}

/// `items` are those of the match's first position, as far as they are known.
double itemValue(const Row& row, const MyFantasyLeagueRuleXML& match, const std::vector<double>& items) {
    if (row.kind == Row::GameBonus && match.specialBonus)
        return match.points;
    const double points = row.kind == Row::GameBonus ? match.points - items[row.baseItem] : match.points;
    const int width = std::max(0, match.covered.width());
    return width == row.band.width() ? points : width * points / row.band.width();
}

} // namespace

QStringList applyScoring(LeagueConfiguration& league, const std::vector<PositionRules>& blocks) {
    Matches matches;
    Uncounted uncounted;
    for (const PositionRules& block : blocks)
        matchBlock(league, block, matches, uncounted);

    std::vector<std::vector<double>> items;
    for (const Position& position : league.positions())
        items.push_back(ScoringVector::zeros(position.type));

    for (const QString& type : positionTypes()) {
        for (const Row& row : scoringTable(type)) {
            for (const MyFantasyLeagueRuleXML& match : matches[&row]) {
                const double value = itemValue(row, match, items[match.positionIDs.front()]);
                for (const int positionID : match.positionIDs)
                    items[positionID][row.item] += value;
            }
        }
    }

    for (int positionID = 0; positionID < league.numOfPositions(); ++positionID)
        ScoringVector::write(league, positionID, items[positionID]);

    QStringList names;
    for (const auto& [event, positions] : uncounted)
        names.append(event + " (" + positions.join('/') + ')');
    return names;
}

} // namespace tessellor::mfl
