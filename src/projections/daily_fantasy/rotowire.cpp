/*
 * Loads a sport's comma-separated files one after another, then the time of their last update, and
 * only then adds anything to the sport data. `fetchFile` chains the files, `read` gathers their
 * lines in `_rows`, and `addRows` matches each row to a known player or adds a new one before it
 * publishes the stats. Which column holds what is set by the layouts in `filesOf`.
 */
#include "projections/daily_fantasy/rotowire.h"

#include "league/setup/enumerations.h"
#include "platform/clock.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "platform/settings.h"
#include "projections/daily_fantasy/rotowire_mapping.h"

#include <algorithm>
#include <utility>

namespace tessellor {
namespace {

/// For a stat that the file lacks, which is then 0, and for the position in the file of goalies.
constexpr int NO_COLUMN = -1;

} // namespace

/// The columns of one file.
struct RotoWire::FileLayout {
    const char* kind;
    int nameColumns; ///< The name fills this many, from the first.
    int team;
    int position;
    // The place in the list is the stat's index and the number is the file's column, counted from
    // 0: with {5, 6, 8}, stat 2 is read from column 8.
    std::vector<int> stats;
};

RotoWire::RotoWire() : DailyLoader("RotoWire", "Images/ProjectionProviders/Nhl/rotowireIcon.png") {}

void RotoWire::clear() {
    DailyLoader::clear();
    _rows.clear();
    // The base class cancels only its own request, and a late answer to this one would add rows to
    // a load that has been abandoned.
    _updateTime.cancel();
}

std::vector<RotoWire::FileLayout> RotoWire::filesOf(const QString& sport) {
    if (sport == Sport::NATIONAL_HOCKEY_LEAGUE) {
        return {{"-RotoWire-Offensive-", 2, 2, 4, {5, 6, 8, 9, 12, 13, 10}},
                {"-RotoWire-Defensive-", 2, 2, NO_COLUMN, {4, 6, 8, 10}}};
    }
    if (sport == Sport::NATIONAL_BASKETBALL_ASSOCIATION)
        return {{"-RotoWire-Offensive-", 1, 3, 5, {12, 20, 22, 8, 9, 11, 10, 15}}};
    if (sport == Sport::MAJOR_LEAGUE_BASEBALL)
        return {{"-RotoWire-Offensive-", 1, 4, 3, {8, 9, 10, 12, 13, 11, 15, 14, NO_COLUMN, 24, 20, 22, 27}}};
    return {};
}

void RotoWire::start() {
    // Without this test a sport that has no files would count as fully fetched and go on to ask
    // for the update time.
    if (filesOf(sport()).empty())
        fail(FeedRequest::IO_ERROR);
    else
        fetchFile(0);
}

void RotoWire::fetchFile(std::size_t index) {
    const std::vector<FileLayout> files = filesOf(sport());
    if (index == files.size()) {
        fetchUpdateTime();
        return;
    }
    // The clock's value at the end makes the URL differ from earlier ones, so that a cache holds
    // no copy for it.
    const QString url = Settings::instance().address("feeds/staging") + "/projections/stage/" + sport() +
                        files[index].kind + contestDay() + ".csv?" + QString::number(Clock::instance().now());
    // The layout is copied into the handler because `files` is gone by the time the answer comes.
    fetch(
        url, [this, layout = files[index]](const QByteArray& body) { return read(layout, body); },
        [this, index] { fetchFile(index + 1); });
}

QString RotoWire::read(const FileLayout& layout, const QByteArray& body) {
    // In each layout the highest stat column lies beyond those of name, team and position, so a
    // line that reaches it has them all.
    const int lastColumn = std::ranges::max(layout.stats);
    const QStringList lines = QString::fromUtf8(body).split("\r\n");
    if (lines.front().count(',') < lastColumn)
        return "not a projection file";

    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(',');
        // This also drops the empty piece after a final line break.
        if (fields.size() <= lastColumn)
            continue;
        Row& row = _rows.emplace_back();
        row.player.lastName = fields.mid(0, layout.nameColumns).join(' ');
        row.player.team = fields[layout.team];
        // Column -1 is out of range, so goalies get the default "G". In the same way a stat
        // without a column reads as an empty field and becomes 0.
        row.player.position = fields.value(layout.position, "G");
        for (const int column : layout.stats)
            row.stats.push_back(toNumber(fields.value(column), 0));
        if (sport() == Sport::NATIONAL_BASKETBALL_ASSOCIATION)
            row.stats[1] -= row.stats[0]; // The file's field goals include the three-pointers.
    }
    return {};
}

void RotoWire::fetchUpdateTime() {
    const auto onAnswer = [this](const ReturnValue& answer) {
        const std::optional<Json> times = answer.succeeded() ? parseJson(answer.object.toBytes()) : std::nullopt;
        if (times)
            addRows(toNumber(member(*times, "lastUpdated"), 0));
        else
            fail(FeedRequest::IO_ERROR);
    };
    const QString document = QString(SportInfo::Constants::PROVIDER_UPDATE_TIMES) + ".rotowire";
    // The last handler only gives up, while an answer that cannot be used is reported above.
    _updateTime = Server::instance().retrieveSportInfo(sport().toLower(), document, onAnswer, [this] { giveUp(); });
}

void RotoWire::addRows(double lastUpdated) {
    StatDocument document;
    int unmatched = 0;
    for (Row& row : std::exchange(_rows, {})) {
        std::optional<QString> id = RotoWireProjectionMapping::mapPlayer(row.player);
        if (!id) {
            id = "RotoWire_" + QString::number(++unmatched);
            // The ID is set before the player is copied into the sport data, so that the copy
            // carries the key under which his stats are filed.
            row.player.IDs = {*id};
            SportInfo::instance().players.push_back(row.player);
        }
        document[*id] = forEveryWeek(row.stats);
    }
    publish(std::move(document), lastUpdated);
}

} // namespace tessellor
