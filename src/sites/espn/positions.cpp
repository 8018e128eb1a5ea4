/*
 * Turns the site's roster rows into the league's positions, roster limits and lineup slots. The
 * rows are read as plain text, and all of them are scanned before any is used, since "DL" and "DB"
 * depend on what the other rows name. Then each row that starts players is split into position
 * names, the names become position IDs, and the row adds its limits and slots.
 */
#include "sites/espn/positions.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "platform/look_up.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>

namespace tessellor::espn {
namespace {

// Several names can share one base: "DT", "DE" and "DL" all rest on DL, and "TQB" on QB. A name
// outside the table yields nothing, and the row that holds it goes on without it.
std::optional<int> basePosition(const QString& name) {
    using namespace StandardPosition;
    static const std::map<QString, int> bases{
        {"QB", QB}, {"TQB", QB}, {"RB", RB}, {"WR", WR}, {"TE", TE}, {"P", P},   {"K", K},   {TEAM_DEFENSE, DEF_ST},
        {"D", D},   {"ST", ST},  {"DT", DL}, {"DE", DL}, {"DL", DL}, {"LB", LB}, {"CB", DB}, {"S", DB},
        {"DB", DB}, {"HC", HC},
    };
    return lookUp(bases, name);
}

/// Spells out which positions a row stands for. "DL" and "DB" are positions of their own only in a league that names
/// none of the narrower ones.
class RowExpander {
public:
    // Looks at all rows, even those without starters, so a "DE" row with 0 starters still turns
    // "DL" into "DE/DT".
    explicit RowExpander(const std::vector<RosterRow>& rows) {
        for (const RosterRow& row : rows) {
            const QStringList parts = row.position.split('/');
            if (parts.contains("DE") || parts.contains("DT"))
                _linemen = "DE/DT";
            if (parts.contains("CB") || parts.contains("S"))
                _backs = "CB/S";
        }
    }

    QStringList positionsOf(const RosterRow& row) const {
        // The team defence's name holds the separator, so it goes by another until the text is cut.
        QString text = replaceFirst(row.position, TEAM_DEFENSE, "DST");
        // This must precede the steps for "DL" and "DB", which work on the names it brings in. In
        // a league that also names "DE" and "CB", "DP" becomes "DL/LB/DB", then "DE/DT/LB/DB",
        // then "DE/DT/LB/CB/S".
        text = replaceFirst(text, "DP", "DL/LB/DB");
        text = replaceFirst(text, "OP", "QB/RB/WR/TE");
        text = replaceFirst(text, "DL", _linemen);
        QStringList names = replaceFirst(text, "DB", _backs).split('/');
        std::ranges::replace(names, QString("DST"), QString(TEAM_DEFENSE));
        return names;
    }

private:
    QString _linemen = "DL";
    QString _backs = "DB";
};

bool isInLineup(const RosterRow& row) {
    return row.position != "BE" && row.position != "IR" && row.starters != "0";
}

bool isLimit(const QString& maximum) {
    return !maximum.isEmpty() && maximum != "N/A" && maximum != LeagueConfiguration::NO_LIMIT;
}

/// The position's ID, made if need be; nothing for a name that we do not know.
std::optional<int> reachPosition(const QString& name, LeagueConfiguration& league) {
    // A position named by an earlier row is used again: "RB" and a later "RB/WR/TE" share one ID
    // for RB.
    if (const int id = league.getPositionID(name); id >= 0)
        return id;
    const std::optional<int> base = basePosition(name);
    return base ? std::optional(LeagueAssembly::addPosition(league, name, base)) : std::nullopt;
}

} // namespace

std::vector<RosterRow> readRosterRows(const OrderedJson& roster) {
    std::vector<RosterRow> rows;
    for (const OrderedJson& entry : elements(roster)) {
        rows.push_back(
            {toText(member(entry, "position")), toText(member(entry, "starters")), toText(member(entry, "maximum"))});
    }
    return rows;
}

void setPositions(const std::vector<RosterRow>& rows, LeagueConfiguration& league) {
    const RowExpander expander(rows);
    league.clearPositions();
    for (const RosterRow& row : rows) {
        if (!isInLineup(row))
            continue;
        // A set, so that a position reached twice counts once in the slot, and the IDs stand in
        // ascending order.
        std::set<int> positionIDs;
        for (const QString& name : expander.positionsOf(row)) {
            if (const std::optional<int> id = reachPosition(name, league))
                positionIDs.insert(*id);
        }
        // A row of several positions sets its limit on each of them, not on their sum.
        if (isLimit(row.maximum)) {
            for (const int id : positionIDs)
                league.setMaxRosterLimit(id, row.maximum);
        }
        // Cuts the row down to the room left below MAX_COUNT. With no room left the count is zero
        // or less, and the loop does not run.
        const int count = std::min(toCount(row.starters), LeagueConfiguration::MAX_COUNT - league.numOfLineupSlots());
        for (int slot = 0; slot < count; ++slot)
            league.setLineupRequirement(league.numOfLineupSlots(), LineupSlot(positionIDs.begin(), positionIDs.end()));
    }
}

} // namespace tessellor::espn
