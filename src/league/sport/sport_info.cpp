/*
 * Loads the sport's reference data from JSON and finds projection providers in them. Loading
 * parses the document, copies its fields through the read overloads, and then unpacks the games of
 * one week from schedule text held inside those fields. All of this happens on a separate copy,
 * which replaces the live data only at the end.
 */
#include "league/sport/sport_info.h"

#include "league/setup/sparse_list.h"
#include "league/sport/team_codes.h"
#include "platform/coerce.h"
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tessellor {

namespace {

Json parseObject(const QByteArray& text) {
    JsonError error;
    std::optional<Json> document = parseJson(text, &error);
    if (!document)
        throw std::runtime_error(error.text().toStdString());
    if (!document->is_object())
        throw std::runtime_error("the sport data are not a JSON object");
    return std::move(*document);
}

// One `read` for each type in the document. A value of the wrong kind reads as empty.

void read(const Json& json, QString& text) {
    text = toText(json);
}

void read(const Json& json, int& number) {
    number = toInt(json);
}

void read(const Json& json, qint64& instant) {
    // A kick-off that cannot be read is one that never comes.
    constexpr double never = 1e14;
    const double milliseconds = toNumber(json);
    // Converting NaN or a value beyond the integer's range would be undefined, so the test comes
    // before the cast. It is phrased so that NaN fails it and becomes never, some 3,169 years
    // after the epoch; isTeamPlaying then stays false for that team.
    instant = static_cast<qint64>(std::abs(milliseconds) < never ? milliseconds : never);
}

void read(const Json& json, QStringList& texts) {
    texts.clear();
    for (const Json& text : elements(json))
        texts.append(toText(text));
}

void read(const Json& json, ProjectionProvider& provider) {
    read(member(json, "name"), provider.name);
    read(member(json, "logoURL"), provider.logoURL);
    read(member(json, "genericLogoURL"), provider.genericLogoURL);
    read(member(json, "affiliateURL"), provider.affiliateURL);
    read(member(json, "statURL"), provider.statURL);
    // A missing time becomes 0, which marks the provider as not in use. The setter moves
    // lastChecked too, so loading the list again discards what updateLastChecked had noted.
    provider.setLastUpdated(toNumber(member(json, "lastUpdated"), 0));
}

void read(const Json& json, SportData::Player& player) {
    read(member(json, "lastName"), player.lastName);
    read(member(json, "firstName"), player.firstName);
    read(member(json, "team"), player.team);
    read(member(json, "position"), player.position);
    read(member(json, "IDs"), player.IDs);
}

template <class T>
void read(const Json& json, std::vector<T>& list) {
    // The entry is added before it is read, so an unreadable value still holds its place and later
    // indexes do not shift. Overloads for the element types must be declared above these
    // templates, or the call inside will not find them.
    list.clear();
    for (const Json& value : elements(json))
        read(value, list.emplace_back());
}

template <class T>
void read(const Json& json, std::map<int, T>& map) {
    map.clear();
    for (const auto& [key, value] : members(json)) {
        // Nulls are skipped rather than stored as a default: a null bye kept as 0 would read as a
        // bye in week 1.
        if (const int number = toInt(QString::fromStdString(key)); number > 0 && !value.is_null())
            read(value, map[number]);
    }
}

void readFields(const Json& document, SportData& data) {
    // A field the document lacks keeps its present value, while one it carries is replaced whole,
    // not merged.
    const auto field = [&](const char* key, auto& value) {
        if (document.contains(key))
            read(document[key], value);
    };
    field("sport", data.sport);
    field("projectionProviders", data.projectionProviders);
    field("availableIDs", data.availableIDs);
    field("players", data.players);
    field("positionTypes", data.positionTypes);
    field("positionTypeStats", data.positionTypeStats);
    field("shortPeriodLabels", data.shortPeriodLabels);
    field("mediumPeriodLabels", data.mediumPeriodLabels);
    field("longPeriodLabels", data.longPeriodLabels);
    field("byePeriods", data.byePeriods);
    field("gameSchedule", data.gameSchedule);
    field("matchups", data.matchups);
    field("scheduleWeekNumber", data.scheduleWeekNumber);
    field("nflSchedule", data.nflSchedule);
}

void readGamesOfWeek(int week, SportData& data) {
    const auto text = data.nflSchedule.find(week);
    // Without a schedule for the week, the earlier games and scheduleWeekNumber stay as they are.
    if (text == data.nflSchedule.end() || text->second.isEmpty())
        return;
    const Json schedule = parseObject(text->second.toUtf8());
    for (const Json& game : elements(member(schedule, "Schedule"))) {
        const int away = TeamCodes::DEF_TEAMS().getDefStatsID(toText(member(game, "awayteam")));
        const int home = TeamCodes::DEF_TEAMS().getDefStatsID(toText(member(game, "hometeam")));
        // Records the game from both sides: BUF at MIA gives matchups[2] = 15 and matchups[15] =
        // 2. A side whose ID is 0 gets no entry, but the other side is still recorded, with
        // opponent 0.
        for (const auto& [team, opponent] : {std::pair(away, home), std::pair(home, away)}) {
            if (team == 0)
                continue;
            read(member(game, "gametime"), data.gameSchedule[team]);
            data.matchups[team] = opponent;
        }
    }
    data.scheduleWeekNumber = week;
}

} // namespace

void SportInfo::clear() {
    SportData::operator=({});
}

void SportInfo::load(const QByteArray& json, int week) {
    // Copies only the data part of the singleton. Either parse below may throw, the second after
    // fields have already been read, and the live data are untouched until the final assignment.
    SportData loaded = static_cast<const SportData&>(*this);
    readFields(parseObject(json), loaded);
    // Must follow readFields, since it takes the week's text from the nflSchedule just read.
    readGamesOfWeek(week, loaded);
    SportData::operator=(std::move(loaded));
}

// The pointer leads into projectionProviders, so do not keep it across load or clear, which
// replace that list.
ProjectionProvider* SportInfo::getProjectionProvider(int index) {
    return SparseList::find(projectionProviders, index);
}

int SportInfo::getProjectionProviderIndex(const QString& name) const {
    // The name must match exactly, including case; among equal names the first wins.
    const auto found = std::ranges::find(projectionProviders, name, &ProjectionProvider::name);
    return found == projectionProviders.end() ? -1 : static_cast<int>(found - projectionProviders.begin());
}

} // namespace tessellor
