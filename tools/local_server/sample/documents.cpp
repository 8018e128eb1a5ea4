/*
 * Turns the sample season into the texts that an application server would deliver: JSON for the
 * season's data, stat projections, update times and college pages, and comma-separated lines for
 * injuries and news. Each public function builds its whole document from the season it is given
 * and keeps nothing between calls. The two weekly feeds draw on the same injuries(), whose dice
 * are stateless, so they agree on who is hurt and when it was reported.
 */
#include "local_server/sample/documents.h"

#include "local_server/sample/dice.h"
#include "local_server/sample/season.h"
#include "local_server/sample/stat_lines.h"
#include "platform/json.h"

#include <QDateTime>
#include <QStringList>

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace tessellor::SampleDocuments {
namespace {

constexpr qint64 SECONDS_PER_HOUR = 3600;

Json providerList(const SampleSeason& season) {
    Json list = Json::array();
    for (const SampleProvider& provider : season.providers()) {
        list.push_back({{"name", provider.name},
                        {"logoURL", ""},
                        {"genericLogoURL", ""},
                        {"affiliateURL", ""},
                        {"statURL", ""},
                        {"lastUpdated", provider.releasedAt}});
    }
    return list;
}

Json playerList(const SampleSeason& season) {
    Json list = Json::array();
    for (const SamplePlayer& player : season.players()) {
        // The new entry is null and becomes an object with its first key, just as "IDs" becomes an
        // array with its first push_back.
        Json& entry = list.emplace_back();
        entry["firstName"] = player.firstName;
        entry["lastName"] = player.name(); // The app shows this key as the whole name.
        entry["team"] = season.proTeams()[player.proTeam].code;
        entry["position"] = samplePositionCode(player.position);
        // The order must match "availableIDs" in meta(). It differs from that of feedIDs().
        for (const QString& id : {player.statsID, player.cbsID, player.espnID})
            entry["IDs"].push_back(id);
    }
    return list;
}

/// This season, its weeks, and the next two seasons.
Json periodLabels(const std::string& weekPrefix, const std::string& seasonSuffix) {
    // The season comes first, so the label of week n stands at index n and the two later seasons
    // follow the last week.
    Json labels = Json::array({std::to_string(SampleSeason::YEAR) + seasonSuffix});
    for (int week = 1; week <= SampleSeason::WEEKS; ++week)
        labels.push_back(weekPrefix + std::to_string(week));
    for (const int year : {SampleSeason::YEAR + 1, SampleSeason::YEAR + 2})
        labels.push_back(std::to_string(year) + seasonSuffix);
    return labels;
}

/// A week's schedule is JSON text inside the JSON document.
std::string weekSchedule(const SampleSeason& season, int week) {
    Json games = Json::array();
    for (const SampleProGame& game : season.games(week)) {
        games.push_back({{"awayteam", season.proTeams()[game.away].code},
                         {"hometeam", season.proTeams()[game.home].code},
                         {"gametime", game.kickOff}});
    }
    return Json{{"Schedule", games}}.dump();
}

/// Writes a stat, which is whole thousandths and not negative. A document holds close to a million of them.
void appendStat(std::string& text, double stat) {
    // A shortcut for speed, as std::to_chars would write the same digit.
    if (stat == 0) {
        text += '0';
        return;
    }
    // The shortest text that reads back as the same double has at most 24 characters, so the
    // buffer suffices and the result needs no error check.
    std::array<char, 32> digits{};
    text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), stat).ptr);
}

// Appends one array per period, each holding that period's stats. Every item is followed by a
// comma, and the last comma is then overwritten with the bracket: "[3,0.5," becomes "[3,0.5]".
// This needs at least one stat in each period, or the opening bracket would be overwritten
// instead.
void appendPeriods(std::string& text, const SampleSeason& season, int provider, int player) {
    text += '[';
    for (int period = 1; period <= SampleSeason::PERIODS; ++period) {
        text += '[';
        for (const double stat : season.projection(provider, player, period)) {
            appendStat(text, stat);
            text += ',';
        }
        text.back() = ']';
        text += ',';
    }
    text.back() = ']';
}

// Points into the season's player list, so it must not outlive the season.
struct Injury {
    const SamplePlayer* player;
    const char* status;
    const char* description;
    int hoursAgo;
};

/// About one player in twenty has a knock, too slight to show in his projections.
std::vector<Injury> injuries(const SampleSeason& season, int week) {
    constexpr int ONE_IN = 20;
    constexpr std::array STATUSES = {"Probable", "Questionable"};
    // No text may contain a comma, since the feeds join their fields with commas and quote
    // nothing.
    constexpr std::array DESCRIPTIONS = {"Ankle", "Hamstring", "Shoulder", "Illness", "Knee### limited in practice"};
    const Dice dice(season.seed(), Dice::Purpose::Injury);
    std::vector<Injury> list;
    for (const SamplePlayer& player : season.players()) {
        // The dice are keyed by the player's ID and not by his place in the list, so reordering
        // the players leaves their injuries as they are.
        const int key = player.statsID.toInt();
        const bool isAthlete = player.position != SamplePosition::Defence && player.position != SamplePosition::Coach;
        if (isAthlete && dice.below(ONE_IN, key, week) == 0) {
            // The last argument, 1 to 3, tells the throws apart. Without it status, description
            // and age would all come from the same hash and move together.
            list.push_back({&player, STATUSES[dice.below(STATUSES.size(), key, week, 1)],
                            DESCRIPTIONS[dice.below(DESCRIPTIONS.size(), key, week, 2)],
                            1 + dice.below(72, key, week, 3)});
        }
    }
    return list;
}

/// Both feeds begin a line with the player's IDs in this order.
QStringList feedIDs(const SamplePlayer& player) {
    return {player.statsID, player.espnID, player.cbsID};
}

qint64 reportedAt(const Injury& injury, int week) {
    // hoursAgo runs from 1 to 72, so a report is at least an hour older than the news that carries
    // it.
    return playerNewsTime(week) - injury.hoursAgo * SECONDS_PER_HOUR;
}

QString feedDate(qint64 seconds) {
    // UTC keeps the text the same whatever time zone the machine is in.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

QByteArray meta(const SampleSeason& season) {
    Json document;
    document["sport"] = "nfl";
    document["projectionProviders"] = providerList(season);
    document["availableIDs"] = {"statsID", "cbsID", "espnID"};
    document["players"] = playerList(season);
    for (const SampleStatList& list : sampleStatLists()) {
        // positionTypes and positionTypeStats are parallel arrays: each list adds one entry to
        // both, so equal indexes belong together.
        document["positionTypes"].push_back(list.positionType);
        Json& stats = document["positionTypeStats"].emplace_back();
        for (const QString& stat : list.stats)
            stats.push_back(stat);
    }
    document["shortPeriodLabels"] = periodLabels("", "");
    document["mediumPeriodLabels"] = periodLabels("Wk ", "");
    document["longPeriodLabels"] = periodLabels("Week ", " Season");
    for (const SampleProTeam& team : season.proTeams())
        document["byePeriods"][std::to_string(team.statsID)] = team.byeWeek - 1;
    for (int week = 1; week <= SampleSeason::WEEKS; ++week)
        document["nflSchedule"][std::to_string(week)] = weekSchedule(season, week);
    // Set explicitly so that the document holds empty objects and not null or a missing key.
    document["gameSchedule"] = Json::object();
    document["matchups"] = Json::object();
    document["scheduleWeekNumber"] = 0;
    return writeJson(document);
}

// Writes an object from statsID to the player's periods, such as {"12":[[3,0.5],[1,0]]}. The text
// is put together directly because building a Json value for so many numbers first would cost far
// more memory.
QByteArray statProjections(const SampleSeason& season, int provider, bool withDefensivePlayers) {
    std::string text = "{";
    for (int index = 0; index < std::ssize(season.players()); ++index) {
        const SamplePlayer& player = season.player(index);
        if (isDefensivePlayer(player.position) && !withDefensivePlayers)
            continue;
        // The season is asked by the player's index, but the key in the document is his ID.
        text += '"' + player.statsID.toStdString() + "\":";
        appendPeriods(text, season, provider, index);
        text += ',';
    }
    // Replaces the comma after the last player, so at least one player must have been written.
    text.back() = '}';
    return QByteArray::fromStdString(text);
}

// The times have the same order and values as the providers in meta(), so the two can be matched
// by index.
QByteArray providerUpdateTimes(const SampleSeason& season) {
    Json times = Json::array();
    for (const SampleProvider& provider : season.providers())
        times.push_back(provider.releasedAt);
    return writeJson(times);
}

// One line per injured player, and an empty text when nobody is hurt. The last field is the time
// of the feed itself and is therefore the same on every line.
QByteArray injuryFeed(const SampleSeason& season, int week) {
    QStringList lines;
    for (const Injury& injury : injuries(season, week)) {
        const SamplePlayer& player = *injury.player;
        const QStringList fields =
            feedIDs(player) << player.firstName << player.lastName << season.proTeams()[player.proTeam].code
                            << samplePositionCode(player.position) << injury.status << injury.description
                            << feedDate(reportedAt(injury, week)) << "Day to day" << feedDate(playerNewsTime(week));
        lines << fields.join(',');
    }
    return lines.join('\n').toUtf8();
}

QByteArray playerNews(const SampleSeason& season, int week) {
    QStringList lines;
    for (const Injury& injury : injuries(season, week)) {
        // The report time is plain epoch seconds here, while injuryFeed() writes the same moment
        // as a date.
        const QStringList fields = feedIDs(*injury.player)
                                   << QString::number(reportedAt(injury, week))
                                   << injury.player->name() + " is listed as " + QString(injury.status).toLower() + '.';
        lines << fields.join(',');
    }
    return lines.join('\n').toUtf8();
}

qint64 playerNewsTime(int week) {
    // wednesdayOf() counts in milliseconds, hence the division. The news is an hour old at that
    // moment.
    return SampleSeason::wednesdayOf(week) / 1000 - SECONDS_PER_HOUR;
}

QByteArray collegeProfiles(const SampleSeason& season) {
    constexpr int CLASSES = 5;
    Json entries = Json::array({"Index;2012_index2012.htm"});
    for (const SamplePlayer& player : season.players()) {
        // The comparison relies on the order of the enum: positions after TE have no page.
        if (player.position > SamplePosition::TE || player.depth > 1)
            continue;
        // The remainder spreads the players over five classes: ID 13 gives 13 % 5 = 3, so a page
        // from three years before the season.
        const QStringList page = {QString::number(SampleSeason::YEAR - player.statsID.toInt() % CLASSES),
                                  samplePositionCode(player.position), player.lastName, player.firstName + ".html"};
        entries.push_back(QString(player.name() + ';' + page.join('_')));
    }
    return writeJson(entries);
}

} // namespace tessellor::SampleDocuments
