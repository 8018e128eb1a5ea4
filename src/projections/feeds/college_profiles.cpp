/*
 * Downloads a list of player pages, groups its entries by year and matches them by name to the
 * players in the sport data, which gives a page for each league ID found. The request hands the
 * body to read(), which fills both tables before the state turns to Completed. Matching happens
 * once for each list read, so the sport data must hold its players by then; those added later get
 * no page until the next load.
 */
#include "projections/feeds/college_profiles.h"

#include "league/services/global.h"
#include "league/sport/sport_info.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "projections/intermediate_projections.h"

namespace tessellor {
namespace {

constexpr int NEWEST_CLASS = 2016;
constexpr int OLDEST_CLASS = 2012;
constexpr auto INDEX_PAGE = "2012_index2012.htm";

/// An entry is "title;page", and a page "year_position_name_name.html".
QString pageOf(const QString& entry) {
    return entry.section(';', 1, 1);
}

// A missing text gives -1, which is below any `earliest` used here, so nothing changes. Passing 1
// spares a hyphen at the very start.
void replaceFirst(QString& text, const QString& before, const QString& after, qsizetype earliest = 0) {
    if (const qsizetype at = text.indexOf(before); at >= earliest)
        text.replace(at, before.size(), after);
}

void cutExtension(QString& text) {
    if (const qsizetype at = text.indexOf(".html"); at > 0)
        text.truncate(at);
}

/// The player's name in lower case, both ways round; nothing for an entry of a form that we do not know.
QStringList namesIn(const QString& entry) {
    // Dropping the year leaves position, name, name. "2014_QB_John_Smith.html" gives "john smith"
    // and "smith john"; a fourth part, if there is one, is ignored.
    QStringList parts = pageOf(entry).split('_').mid(1);
    if (parts.size() == 3 || parts.size() == 4) {
        replaceFirst(parts[1], "-", " ", 1);
        replaceFirst(parts[2], "-", " ", 1);
        cutExtension(parts[2]);
    } else {
        // The fallback splits the whole entry at hyphens, title included, and again takes the
        // second and third parts as the names.
        parts = entry.split('-');
        if (parts.size() < 3)
            return {};
        if (parts.size() == 3)
            cutExtension(parts[2]);
    }
    const QString one = parts[1].trimmed().toLower();
    const QString other = parts[2].trimmed().toLower();
    return {one + ' ' + other, other + ' ' + one};
}

} // namespace

void Veyrac::load() {
    _state = State::Pending;
    _entriesByYear.clear();
    _pages.clear();
    Global::utility().writeTraceOutput("Veyrac.Load Initated at");
    // Only an unreadable list passes its problem text on to the error report; the other failures
    // are reported by their code alone.
    const auto giveUp = [this](FeedRequest::Failure failure, const QString& problem) {
        _state = State::Failed;
        Global::utility().reportError(moduleID, failure,
                                      failure == FeedRequest::UNREADABLE ? QStringList{problem} : QStringList());
    };
    _request.start(Global::VYR_URL(), {.read = [this](const QByteArray& body) { return read(body); },
                                       .onRead = [this] { _state = State::Completed; },
                                       .onGiveUp = giveUp});
}

std::optional<QString> Veyrac::getVeyrac(const QString& leagueID) const {
    return _pages.contains(leagueID) ? std::optional(_pages.value(leagueID)) : std::nullopt;
}

QString Veyrac::read(const QByteArray& body) {
    JsonError error;
    const std::optional<Json> list = parseJson(body, &error);
    // Returning the error text makes the request count a failure and try again. No entry has been
    // added at this point, so a retry cannot leave duplicates.
    if (!list)
        return error.text();
    for (const Json& entry : elements(*list))
        addEntry(toText(entry));
    matchPlayers();
    return {};
}

void Veyrac::addEntry(QString entry) {
    if (!entry.contains(';') || pageOf(entry) == INDEX_PAGE)
        return;
    // "&amp;" has a semicolon of its own, so it must be decoded before the semicolons are counted.
    // Otherwise an ordinary entry with an ampersand would seem to have one too many.
    entry.replace("&amp;", "&");
    if (entry.count(';') > 1)
        replaceFirst(entry, "A&M;", "A&M"); // The list has a stray semicolon after that college.
    // The key is the page name up to its first underscore, such as "2014", which is what
    // matchPlayers() asks for.
    _entriesByYear[pageOf(entry).section('_', 0, 0)].append(entry);
}

/// Of several pages for one name, the newest class wins, and within it the first.
void Veyrac::matchPlayers() {
    QHash<QString, QString> pagesByName;
    for (int year = NEWEST_CLASS; year >= OLDEST_CLASS; --year) {
        for (const QString& entry : getRawFeed(QString::number(year))) {
            QString page = pageOf(entry);
            replaceFirst(page, "/", "_");
            for (const QString& name : namesIn(entry)) {
                if (!pagesByName.contains(name))
                    pagesByName.insert(name, page);
            }
        }
    }

    const int idSystem = IntermediateProjections::getStatsIDIndex();
    for (const SportInfo::Player& player : SportInfo::instance().players) {
        // The suffix is removed before lowering the case, because the search for "III" is
        // case-sensitive. "Robert Griffin III" ends as "robert griffin", the form of the keys that
        // namesIn() makes.
        const QString name = QString(player.lastName).remove("III").remove('.').trimmed().toLower();
        const QString leagueID = player.IDs.value(idSystem);
        if (!leagueID.isEmpty() && pagesByName.contains(name))
            _pages.insert(leagueID, pagesByName.value(name));
    }
}

} // namespace tessellor
