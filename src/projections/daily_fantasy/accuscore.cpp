/*
 * Loads one sport's XML feed for the contest day through a relay and turns it into new players and
 * their stats. `start` sends the request, `read` parses the answer and keeps its root in `_feed`,
 * and `addFeed` takes the root out again and publishes a document of stats by player ID. The sport
 * data is touched only in that last step, when the feed has proved readable.
 */
#include "projections/daily_fantasy/accuscore.h"

#include "league/setup/enumerations.h"
#include "league/sport/sport_info.h"
#include "platform/coerce.h"
#include "platform/settings.h"

#include <QHash>

#include <utility>

namespace tessellor {
namespace {

// These sizes must stay above the highest index in the matching table of `statIndexes`, 12 and 7,
// as `readStats` writes to the vector without a further check.
constexpr int BASEBALL_STATS = 13;
constexpr int OTHER_STATS = 8;

/// Each stat's index, by the feed's name for it.
const QHash<QString, int>& statIndexes(bool isBaseball) {
    // The other table serves two sports, and its indexes repeat: "G", "W" and "3PM" are all 0,
    // each the first stat of a different kind of player.
    static const QHash<QString, int> BASEBALL = {{"1B", 0},  {"2B", 1},  {"3B", 2}, {"HR", 3},  {"RBI", 4},
                                                 {"R", 5},   {"BB", 6},  {"SB", 7}, {"HBP", 8}, {"W", 9},
                                                 {"ER", 10}, {"SO", 11}, {"IP", 12}};
    // clang-format off
    static const QHash<QString, int> SKATERS_GOALIES_AND_BASKETBALL = {
        {"G", 0}, {"A", 1}, {"+/-", 2}, {"PIM", 3}, {"PPG", 4}, {"PPA", 5}, {"SOG", 6},
        {"W", 0}, {"GA", 1}, {"SV", 2}, {"SHO", 3},
        {"3PM", 0}, {"FGM", 1}, {"FTM", 2}, {"REB", 3}, {"AST", 4}, {"BLK", 5}, {"STL", 6}, {"TO", 7}};
    // clang-format on
    return isBaseball ? BASEBALL : SKATERS_GOALIES_AND_BASKETBALL;
}

/// A stat that the feed leaves out is 0: a batter has no innings pitched.
std::vector<double> readStats(const XmlNode& player, const QString& sport) {
    const bool isBaseball = sport == Sport::MAJOR_LEAGUE_BASEBALL;
    std::vector<double> stats(isBaseball ? BASEBALL_STATS : OTHER_STATS);
    for (const XmlNode& property : player.child("player-stats").children("sports-property")) {
        // A name that is not in the table gives -1 and is passed over.
        if (const int index = statIndexes(isBaseball).value(property.attribute("formal-name"), -1); index >= 0)
            stats[index] = toNumber(property.attribute("value"), 0);
    }
    // This has to wait until the loop is done, since the properties may come in either order. With
    // 2 three-pointers and 7 field goals, stat 1 ends as 5.
    if (sport == Sport::NATIONAL_BASKETBALL_ASSOCIATION)
        stats[1] -= stats[0]; // The feed's field goals include the three-pointers.
    return stats;
}

} // namespace

AccuScore::AccuScore() : DailyLoader("AccuScore", "Images/ProjectionProviders/Nhl/accuScoreIcon.png") {}

void AccuScore::start() {
    const Settings& settings = Settings::instance();
    const QString feed =
        settings.address("feeds/accuScore") + "/cache_sys/fantasy_xml/" + sport() + contestDay() + ".xml";
    fetch(
        settings.address("feeds/relay") + "/scrapper/Gateway.php?url=" + feed,
        [this](const QByteArray& body) { return read(body); }, [this] { addFeed(); });
}

QString AccuScore::read(QByteArray body) {
    const QByteArray relayAddition = "<head/>";
    if (const qsizetype at = body.indexOf(relayAddition); at >= 0)
        body.remove(at, relayAddition.size());
    // Bytes that are not XML become a null node, which has no children, so the one test below
    // turns down both these and XML of another kind.
    _feed = parseXml(body).value_or(XmlNode());
    return _feed.child("sports-metadata") ? QString() : "not an AccuScore feed";
}

void AccuScore::addFeed() {
    // Emptying `_feed` lets the parsed document go when this method ends, as each node shares in
    // keeping it alive.
    const XmlNode feed = std::exchange(_feed, {});
    const QString keyPrefix = sport().toLower() + ".p.";
    StatDocument document;
    int unnumbered = 0;
    for (const XmlNode& statistic : feed.children("statistic")) {
        for (const XmlNode& player : statistic.children("player")) {
            const XmlNode metadata = player.child("player-metadata");
            QString id = metadata.attribute("player-key").remove(keyPrefix);
            // A key that leaves no positive number gets a made-up ID, "AccuScore_1", "AccuScore_2"
            // and so on, counted afresh in each load.
            if (toNumber(id, 0) <= 0)
                id = "AccuScore_" + QString::number(++unnumbered);
            SportInfo::Player& added = SportInfo::instance().players.emplace_back();
            added.lastName = metadata.child("name").attribute("full");
            added.IDs = {id};
            document[id] = forEveryWeek(readStats(player, sport()));
        }
    }
    publish(std::move(document), toNumber(feed.child("sports-metadata").attribute("timestamp"), 0));
}

} // namespace tessellor
