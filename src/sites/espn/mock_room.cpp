/*
 * Builds a league for a mock draft room, where rules, positions and scoring are fixed here and the
 * teams come from the room. `loadMockLeague` sets it up, `renameRoomTeams` can then replace the
 * names, and `parseMockDraftResults` turns each answer into a board. The site numbers teams from 1
 * and our IDs start at 0, so the functions shift by one between them. Picks are given to teams by
 * working out the serpentine order, not by team names.
 */
#include "sites/espn/mock_room.h"

#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/espn/draft.h"
#include "sites/espn/positions.h"
#include "sites/espn/scoring.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace tessellor::espn {
namespace {

using LeagueAssembly::Namesakes;

constexpr int ROSTER_SIZE = 16;
// The share of the draft that goes by before anybody takes one.
constexpr double KICKER_WAIT = 0.75;
constexpr double DEFENSE_WAIT = 0.625;

void setRoomPositions(LeagueConfiguration& league) {
    setPositions({{"QB", "1", "3"},
                  {"RB", "2", "No Limit"},
                  {"WR", "2", "No Limit"},
                  {"TE", "1", "No Limit"},
                  {"RB/WR/TE", "1", "N/A"},
                  {TEAM_DEFENSE, "1", "2"},
                  {"K", "1", "2"}},
                 league);
    // With 16 rounds, kickers wait until round 12 (0.75 * 16) and defenses until round 10 (0.625 *
    // 16). The IDs are looked up by name, so the positions must have been set before.
    league.setFirstRoundForPosition(league.getPositionID("K"), static_cast<int>(KICKER_WAIT * ROSTER_SIZE));
    league.setFirstRoundForPosition(league.getPositionID(TEAM_DEFENSE), static_cast<int>(DEFENSE_WAIT * ROSTER_SIZE));
}

// `isPPR` changes a single rule: REC is worth 1 point or 0. In the second case it is still
// entered.
void setRoomScoring(bool isPPR, LeagueConfiguration& league) {
    // clang-format off
    const std::map<ScoringList, std::map<QString, double>> rules{
        {ScoringList::Passing, {{"PY25", 1}, {"PTD", 4}, {"INT", -2}, {"2PC", 2}}},
        {ScoringList::Rushing, {{"RY10", 1}, {"RTD", 6}, {"2PR", 2}}},
        {ScoringList::Receiving, {{"REY10", 1}, {"REC", isPPR ? 1 : 0}, {"RETD", 6}, {"2PRE", 2}}},
        {ScoringList::Miscellaneous, {{"FUML", -2}}},
        {ScoringList::Kicking, {{"PAT", 1}, {"FGM", -1}, {"FG0", 3}, {"FG40", 4}, {"FG50", 5}}},
        {ScoringList::TeamDefense, {
            {"SK", 1}, {"BLKK", 2}, {"INT", 2}, {"FR", 2}, {"SF", 2},
            {"INTTD", 6}, {"FRTD", 6}, {"KRTD", 6}, {"PRTD", 6}, {"BLKKRTD", 6},
            {"PA0", 5}, {"PA1", 4}, {"PA7", 3}, {"PA14", 1}, {"PA28", -1}, {"PA35", -3}, {"PA46", -5},
            {"YA100", 5}, {"YA199", 3}, {"YA299", 2}, {"YA399", -1}, {"YA449", -3}, {"YA499", -5}, {"YA549", -6},
            {"YA550", -7}}},
    };
    // clang-format on
    ScoringSheet sheet;
    for (const auto& [list, codes] : rules) {
        for (const auto& [rule, points] : codes)
            sheet.add(list, rule, points);
    }
    sheet.writeTo(league);
}

void seatTeams(const OrderedJson& teamList, const QString& myTeam, LeagueConfiguration& league) {
    QStringList numbers;
    QStringList names;
    for (const OrderedJson& entry : elements(teamList)) {
        const QString name = toText(member(entry, "teamname"));
        numbers.append(toText(member(entry, "teamid")));
        // An open seat is named after its number, such as "Team 7", which is why the number is
        // appended first.
        names.append(name.contains("Slot Available") ? "Team " + numbers.back() : name);
    }
    // Names must differ because teams can be looked up by them.
    names = LeagueAssembly::distinctNames(names, Namesakes::FirstKeepsName);

    league.setDivisionName(0, "East");
    league.setDivisionName(1, "West");
    const int count = static_cast<int>(names.size());
    std::vector<int> draftOrder(count, SitePick::UNKNOWN_TEAM);
    for (int id = 0; id < count; ++id) {
        // The first half goes to division 0, and an odd team joins it: of 5 teams, IDs 0 to 2 are
        // there and 3 and 4 in the other.
        league.addTeam({.name = names[id], .divisionID = 2 * id < count ? 0 : 1});
        league.getTeam(id)->waiverBiddingBucks = 0;
        // Our ID is the place in the list, while the site's number is the place in the draft:
        // number 3 listed first gives `draftOrder[2] = 0`. A number out of range is skipped, so
        // some place stays `UNKNOWN_TEAM`.
        if (const int number = toInt(numbers[id]); number >= 1 && number <= count)
            draftOrder[number - 1] = id;
    }
    // `indexOf` gives -1 if my team is not in the list, and then the first team counts as mine.
    league.setMyTeamID(std::max(0, static_cast<int>(numbers.indexOf(myTeam))));
    league.setInitDraftOrder(std::move(draftOrder));
}

/// Makes JSON of `teamId: 1,teamAbbrev: "A",teamLocation: "B",teamNickname: "C",owners: [...]`; null if it cannot.
OrderedJson teamRecord(QString text) {
    static const QRegularExpression owners(R"(,owners: .*\])");
    // Greedy up to the last bracket, so the whole owners list goes, whatever it contains. What is
    // left needs only quotes around its keys to be JSON.
    text.remove(owners);
    for (const QString key : {"teamId", "teamAbbrev", "teamLocation", "teamNickname"})
        text = replaceFirst(text, key, '"' + key + '"');
    return parseOrderedJson(('{' + text + '}').toUtf8()).value_or(nullptr);
}

/// By team number, from `teams: [{...},{...}]`.
std::map<int, QString> namesIn(const QString& teamText) {
    // Cuts off everything up to the first brace and from the last one on. `teams: [{a},{b}]`
    // leaves `a},{b`, which splits into `a` and `b`.
    const QString records = teamText.section('{', 1).section('}', 0, -2);
    std::map<int, QString> names;
    for (const QString& text : records.split("},{")) {
        const OrderedJson team = teamRecord(text);
        names.try_emplace(toInt(member(team, "teamId")),
                          toText(member(team, "teamLocation")) + ' ' + toText(member(team, "teamNickname")));
    }
    return names;
}

/// The ID is the same at every read, so that the pick does not seem to change.
PlayerOnTeam placeholderFor(int pick, LeagueConfiguration& league) {
    // Pick 17 is always "other17", so reading it again replaces the same player and adds no second
    // one.
    const QString id = "other" + QString::number(pick);
    league.setPlayer(id, {.name = "Other", .nflTeam = "FA", .playerID = id});
    return {.playerID = id, .draftPick = pick};
}

} // namespace

void loadMockLeague(const OrderedJson& teamList, const QString& myTeam, bool isPPR, LeagueConfiguration& league) {
    LeagueAssembly::setMockRoomRules(league, ROSTER_SIZE, WaiverType::ESPN_WAIVER_FCFS);
    setRoomPositions(league);
    setRoomScoring(isPPR, league);
    seatTeams(teamList, myTeam, league);
}

void renameRoomTeams(const QString& teamText, LeagueConfiguration& league) {
    std::vector<Team> renamed;
    QStringList names;
    for (const auto& [number, name] : namesIn(teamText)) {
        if (number >= 1 && number <= league.numOfTeams()) {
            // Team number 3 is taken to have ID 2, which relies on `seatTeams` having met the
            // teams in the order of their numbers. These are copies, written back with `setTeam`
            // below.
            renamed.push_back(*league.getTeam(number - 1));
            names.append(name);
        }
    }
    names = LeagueAssembly::distinctNames(names, Namesakes::FirstKeepsName);
    for (Team& team : renamed) {
        // `renamed` and `names` were filled in step, so taking names from the front pairs each
        // with its team.
        team.name = names.takeFirst();
        league.setTeam(team.teamID, team);
    }
}

int getTeamIDFromPicks(int order, int teams) {
    if (order < 1 || teams < 1)
        return 1;
    // Even rounds, counted from 0, run forward and odd ones backward. With 10 teams, pick 10
    // belongs to team 10, pick 11 to team 10 again, pick 20 to team 1 and pick 21 to team 1.
    const int place = (order - 1) % teams;
    const bool runsForward = (order - 1) / teams % 2 == 0;
    return runsForward ? place + 1 : teams - place;
}

SiteDraftBoard parseMockDraftResults(const OrderedJson& answer, LoadKind kind, const LeagueFacts& facts,
                                     LeagueConfiguration& league) {
    const ListedPicks picks = listedPicks(member(answer, "draft"), [&](const OrderedJson& pick) {
        // The result counts from 1, hence the `- 1` for our ID. An order below 1 falls to the
        // first team.
        return getTeamIDFromPicks(toInt(member(pick, "order")), league.numOfTeams()) - 1;
    });
    // Later reads leave the holders and the roster state alone and just return a new board.
    if (kind == LoadKind::Full)
        adoptPicks(picks, league);

    SiteDraftBoard board = draftBoard(picks, facts);
    for (const ListedPick& pick : picks) {
        if (!pick.isMade() && !pick.text.isEmpty())
            board[pick.overall].player = placeholderFor(pick.overall, league);
    }
    return board;
}

} // namespace tessellor::espn
