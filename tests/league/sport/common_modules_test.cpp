/*
 * Exercises free functions that read and change the shared league and model: team codes, byes,
 * kick-offs, lineup locks, player pools, the order of games, divisions and draft limits. A test
 * first fills that state through the fixture, then calls the function and looks at the same state
 * again, so the provider and the week have to be set before a code or a game is looked up.
 * ConvertFlexPositions depends on its arguments alone and is tested without the fixture. Its two
 * random tests check one property for many limits: a permitted split of the starters must fit into
 * the slots returned.
 */
#include "league/sport/common_modules.h"
#include "support/league/league_test.h"

#include <random>
#include <set>

namespace tessellor {
namespace {

using namespace CommonModules;
using testing::ElementsAre;
using Lineup = std::vector<std::vector<int>>;

class CommonModulesTest : public LeagueTest {
protected:
    // Appends teams, using the current number of teams as the next ID. After teams 0 and 1, a
    // further addTeams({1}) creates team 2 in division 1.
    void addTeams(const std::vector<int>& divisions) {
        for (const int division : divisions)
            league.setTeam(static_cast<int>(league.teams().size()), {.divisionID = division});
    }

    /// In week 5 Green Bay plays at Kansas City on Friday at 20:30 Eastern time, and Atlanta has its bye.
    void scheduleWeek5() {
        league.setNflWeek(5);
        // The schedule carries its own week number. Its kick-offs count only while this equals the
        // league's week, as the lineup test shows by moving on to week 6.
        model.sportInfo.scheduleWeekNumber = 5;
        // Maps a team's stats ID to one less than its bye week: the 4 held for team 1 is told as
        // week 5.
        model.sportInfo.byePeriods = {{1, 4}, {9, 3}, {12, 9}};
        model.sportInfo.gameSchedule = {{9, KICK_OFF}, {12, KICK_OFF}};
        // Entered in both directions, so that the opponent can be found from either team.
        model.sportInfo.matchups = {{9, 12}, {12, 9}};
    }

    // Milliseconds since the epoch. The instant is half past midnight UTC, which is 20:30 on the
    // evening before in Eastern daylight time, four hours behind.
    static constexpr qint64 KICK_OFF = 1'473'467'400'000;
};

TEST_F(CommonModulesTest, EverySiteSpellsEveryTeamAndReadsItsOwnSpelling) {
    for (const QString& site : {LeagueProvider::CBS, LeagueProvider::ESPNSS, LeagueProvider::MY_FANTASY_LEAGUE,
                                LeagueProvider::RTFSPORTS, LeagueProvider::YSS}) {
        league.setLeagueProvider(site);
        for (int statsID = 1; statsID <= 34; ++statsID) {
            // The IDs 31 and 32 belong to no team, which leaves 32 teams out of 34 IDs.
            const bool isTeam = statsID != 31 && statsID != 32;
            // Goes from ID to code and back, so a code that two teams shared would fail for one of
            // them. Whatever is returned for the two gaps must read back as 0.
            EXPECT_EQ(getDefStatsID(getNflTeam(statsID)), isTeam ? statsID : 0) << site.toStdString();
        }
    }
    // The loop has left its last site selected, and that site tells upper case from lower case.
    EXPECT_EQ(getDefStatsID("kan"), 12);
    EXPECT_EQ(getDefStatsID("KAN"), 0);

    // More spellings are read than written: both "Gb" and "GB" belong to 9, but only one of them
    // is given out.
    EXPECT_EQ(TeamCodes::espn().getDefStatsID("Gb"), 9);
    EXPECT_EQ(TeamCodes::espn().getDefStatsNamebyStatsid(9), "GB");
    EXPECT_EQ(TeamCodes::cbs().getDefStatsID("STL"), 14);
    EXPECT_EQ(TeamCodes::cbs().getDefStatsNamebyStatsid(14), "LA");
}

TEST_F(CommonModulesTest, TheTeamsThatMovedAreKnownByTheirNewNames) {
    // In week 5 the Rams have kicked off, the Chargers have not, and the Raiders have their bye.
    league.setNflWeek(5);
    model.sportInfo.scheduleWeekNumber = 5;
    model.sportInfo.byePeriods = {{13, 4}, {14, 8}, {24, 9}};
    // One millisecond separates the two games. With the clock at KICK_OFF, team 14 is playing from
    // that very instant and team 24 is not yet. Team 13 has no game at all.
    model.sportInfo.gameSchedule = {{14, KICK_OFF}, {24, KICK_OFF + 1}};
    Global::setCurrentTime(KICK_OFF);

    // The codes that each site's table must read for the three teams, old and new capitalisation
    // included where the site has both.
    const struct {
        QString site;
        QStringList raiders, chargers, rams;
    } sites[] = {
        {LeagueProvider::CBS, {"LV"}, {"LAC"}, {"LAR", "LA"}},
        {LeagueProvider::ESPNSS, {"LV", "Lv"}, {"LAC", "Lac"}, {"LAR", "Lar"}},
        {LeagueProvider::MY_FANTASY_LEAGUE, {"LVR"}, {"LAC"}, {"LAR"}},
        {LeagueProvider::RTFSPORTS, {"LV", "LVR"}, {"LAC"}, {"LAR"}},
        {LeagueProvider::YSS, {"LV", "lv"}, {"LAC", "lac"}, {"LAR", "lar"}},
    };
    for (const auto& [site, raiders, chargers, rams] : sites) {
        SCOPED_TRACE(site.toStdString());
        league.setLeagueProvider(site);
        for (const QString& code : raiders) {
            EXPECT_EQ(getDefStatsID(code), 13) << code.toStdString();
            EXPECT_EQ(getByePeriod(code), 5);
            EXPECT_FALSE(isTeamPlaying(code));
        }
        for (const QString& code : chargers) {
            EXPECT_EQ(getDefStatsID(code), 24) << code.toStdString();
            EXPECT_FALSE(isTeamPlaying(code));
        }
        for (const QString& code : rams) {
            EXPECT_EQ(getDefStatsID(code), 14) << code.toStdString();
            EXPECT_TRUE(isTeamPlaying(code));
        }
    }
    // Reading the new codes does not change what is written: ID 13 still comes out under its old
    // code.
    league.setLeagueProvider(LeagueProvider::YSS);
    EXPECT_EQ(getNflTeam(13), "Oak") << "the old names still come first";
}

TEST_F(CommonModulesTest, GamesAreToldInTheSitesSpelling) {
    league.setLeagueProvider(LeagueProvider::MY_FANTASY_LEAGUE);
    scheduleWeek5();

    EXPECT_EQ(getOpponentNFLTeam("GBP"), "KCC");
    EXPECT_EQ(getNflTeamFullName("GBP"), "Green Bay Packers");
    EXPECT_EQ(getDateFormat("GBP"), "09-09 08:30 PM");
    EXPECT_EQ(getByePeriod("ATL"), 5);
    // Joined, so that a text from either function would fail the comparison.
    EXPECT_EQ(getOpponentNFLTeam("ATL") + getDateFormat("ATL"), "");
    EXPECT_EQ(getByePeriod("FA"), 0);
}

TEST_F(CommonModulesTest, LineupsAreLockedFromKickOff) {
    league.setLeagueProvider(LeagueProvider::MANUAL);
    // With the manual provider the code "GB" is tied to a stats ID through the model, and without
    // one there would be no kick-off to find for the player.
    model.manualTeams.setDefStatsID("GB", 9);
    scheduleWeek5();
    addTeams({0});
    league.setPlayer("1", {.nflTeam = "GB", .playerID = "1"});
    // A known player, an empty slot and a player whose ID is not in the dictionary. The locks
    // start out set, so the test sees whether lockLineup() clears a lock as well as sets one.
    league.getTeamLineup(0) = {{.playerID = "1", .isLocked = true}, {}, {.playerID = "stranger", .isLocked = true}};
    const auto isLockedAt = [&](qint64 instant) {
        Global::setCurrentTime(instant);
        lockLineup();
        return league.getLineup(0, 0).isLocked;
    };

    // The first call must remove the lock set above. The lock applies from the kick-off instant
    // itself, not from the millisecond after.
    EXPECT_FALSE(isLockedAt(KICK_OFF - 1));
    EXPECT_TRUE(isLockedAt(KICK_OFF));
    EXPECT_FALSE(league.getLineup(0, 2).isLocked);
    // Locking also enters the unknown ID into the dictionary under a placeholder name.
    EXPECT_EQ(league.getPlayer("stranger")->name, "Unkown");

    league.setNflWeek(6);
    EXPECT_FALSE(isLockedAt(KICK_OFF)) << "the kick-offs held are of another week";
}

TEST_F(CommonModulesTest, CopiesOfAPlayerFollowTheRosterAndMergeIntoOnePool) {
    league.setLeagueProvider(LeagueProvider::RTFSPORTS);
    league.setMultiRostersPerPlayer(true);
    addTeams({0});
    league.setPlayer("7", {.name = "Al", .playerID = "7"});
    // Player 7 exists both plain and as a copy, while player 8 exists only as a copy. A copy has a
    // suffix on its ID and a letter in brackets after its name.
    league.setPlayer("7_oos_E", {.name = "Copy (E)", .playerID = "7_oos_E"});
    league.setPlayer("8_oos_E", {.name = "Bo (E)", .playerID = "8_oos_E"});
    league.setPlayerOnTeam(0, {.playerID = "8_oos_E"});
    // The lineup names the plain ID although the roster holds the copy.
    league.getTeamLineup(0) = {{.playerID = "8"}};

    // Takes the roster's word for it: the lineup's "8" becomes the "8_oos_E" found on the team.
    adjustLineupPlayerIDs();
    EXPECT_EQ(league.getLineup(0, 0).playerID, "8_oos_E");

    // Merges three entries into two. The plain entry of player 7 wins over its copy; player 8
    // loses suffix and bracket, and roster and lineup are changed to the new ID along with the
    // dictionary.
    changePlayerPool();
    EXPECT_EQ(league.Players().size(), 2);
    EXPECT_EQ(league.getPlayer("7")->name, "Al");
    EXPECT_EQ(*league.getPlayer("8"), (Player{.name = "Bo", .playerID = "8"}));
    EXPECT_EQ(league.getTeamRoster(0).at(0).playerID, "8");
    EXPECT_EQ(league.getLineup(0, 0).playerID, "8");
}

TEST_F(CommonModulesTest, RoundsStartWhereTheirReadersLookForThem) {
    const auto none = std::nullopt;
    addTeams({0, 0, 0, 0, 0, 0});
    // A round has half as many places as there are teams, and a team plays once in it. Six teams
    // give three places, so rounds start at indexes 0, 3 and 6, and a round of two games is padded
    // with an empty place. The empty place in the input is not kept where it was.
    reorderMatchups(1,
                    {Matchup{0, 1}, Matchup{0, 2}, none, Matchup{1, 2}, Matchup{3, 4}, Matchup{3, 5}, Matchup{4, 5}});
    EXPECT_THAT(league.getMatchups(1), ElementsAre(Matchup{0, 1}, Matchup{3, 4}, none, Matchup{0, 2}, Matchup{3, 5},
                                                   none, Matchup{1, 2}, Matchup{4, 5}));
    // Counts games, not places: eight places hold six games.
    EXPECT_EQ(league.getNumOfMatchups(1), 6);

    // The pseudo team counts towards the size of a round. Eight teams give four places, so the
    // second round starts at index 4; with seven it would start at 3.
    addTeams({0, Team::PSEUDO_TEAM_DIVISION});
    reorderMatchups(2, {Matchup{0, 7}, Matchup{0, 1}});
    EXPECT_THAT(league.getMatchups(2), ElementsAre(Matchup{0, 7}, none, none, none, Matchup{0, 1}));

    reorderMatchups(3, {});
    // An empty list is not stored as such: the week is left without any list.
    EXPECT_FALSE(league.hasMatchupList(3));
}

TEST(ConvertFlexPositions, SpareStartersBecomeFlexSlots) {
    // The minimums take 8 of the 9 starters. The spare one may come from any entry with room, here
    // 1, 2 and 3, and its slot follows the last of them.
    EXPECT_EQ(ConvertFlexPositions(9, 0, {{1, 1}, {2, 3}, {2, 3}, {1, 2}, {1, 1}, {1, 1}}),
              (Lineup{{0}, {1}, {1}, {2}, {2}, {3}, {1, 2, 3}, {4}, {5}}));
    // Two starters are spare, but entry 3 has room for one more only, so just one of the two
    // flexible slots admits it.
    EXPECT_EQ(ConvertFlexPositions(10, 0, {{1, 1}, {2, 4}, {2, 4}, {1, 2}, {1, 1}, {1, 1}}),
              (Lineup{{0}, {1}, {1}, {2}, {2}, {1, 2}, {3}, {1, 2, 3}, {4}, {5}}));
    // The second argument reserves 3 of the 5 starters for the entries flagged true. The other 2
    // fill entry 0 and one slot shared by 0 and 1; the reserved 3 fill 2, 3 and one shared slot.
    EXPECT_EQ(ConvertFlexPositions(5, 3, {{1, 9}, {0, 9}, {1, 2, true}, {1, 2, true}}),
              (Lineup{{0}, {0, 1}, {2}, {3}, {2, 3}}));
    // The minimums add up to 7 for 6 starters, so the last entry is cut to two slots.
    EXPECT_EQ(ConvertFlexPositions(6, 0, {{1, 1}, {3, 3}, {3, 3}}), (Lineup{{0}, {1}, {1}, {1}, {2}, {2}}));
    // A maximum below the minimum leaves no room beyond the minimum, so three of the five starters
    // get no slot.
    EXPECT_EQ(ConvertFlexPositions(5, 0, {{1, 1}, {1, 0}}), (Lineup{{0}, {1}}));
}

/// Every choice of starters that the limits allow fits into the slots: three linebackers are not forced on a league
/// that may start two.
TEST(ConvertFlexPositions, AnyLimitsLetEverySplitStart) {
    using Split = std::vector<int>;
    // The fixed seed repeats the same trials in each run, so a reported trial number can be found
    // again. The remainder is used because the results of the library's distributions may differ
    // between implementations.
    std::mt19937 random(1);
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    for (int trial = 0; trial < 2000; ++trial) {
        const int starters = upTo(7);
        std::vector<StarterLimits> entries(1 + upTo(5));
        for (StarterLimits& entry : entries)
            entry.maximum = upTo(8);
        const Lineup lineup = ConvertFlexPositions(starters, 0, entries);

        // What the slots can start, a slot at a time.
        std::set<Split> startable{Split(entries.size())};
        // Extends each split reached so far by one starter for each entry that the slot admits.
        // With the slots {0} and {0, 1} the splits grow from (0, 0) to (1, 0), then to (2, 0) and
        // (1, 1).
        for (const std::vector<int>& slot : lineup) {
            ASSERT_EQ(std::ranges::adjacent_find(slot), slot.end());
            std::set<Split> next;
            for (const Split& split : startable) {
                for (const int entry : slot) {
                    Split more = split;
                    ++more[entry];
                    next.insert(more);
                }
            }
            startable = std::move(next);
        }

        // What the limits allow: as many starters as they can take, none above its entry's maximum.
        int fillable = 0;
        for (const StarterLimits& entry : entries)
            fillable += entry.maximum;
        // With maxima of 2 and 3 and 7 starters, only 5 can start, and that is also the number of
        // slots expected.
        fillable = std::min(fillable, starters);
        ASSERT_EQ(std::ssize(lineup), fillable) << trial;
        // Receives itself as an argument in order to recurse. The counts need no undoing, because
        // each level sets its own entry again before the split is looked up.
        const auto allowed = [&](const auto& self, Split& split, std::size_t entry, int left) -> void {
            if (entry == entries.size()) {
                // A split with starters left over is incomplete and proves nothing about the
                // slots.
                EXPECT_TRUE(left > 0 || startable.contains(split)) << trial;
                return;
            }
            for (int count = 0; count <= std::min(entries[entry].maximum, left); ++count) {
                split[entry] = count;
                self(self, split, entry + 1, left - count);
            }
        };
        Split split(entries.size());
        allowed(allowed, split, 0, fillable);
    }
}

/// The same with more entries with room than every set of them can be tried for, as a league with defenders and flex
/// rows of its own has: random splits of the starters, each placed in the slots one starter at a time.
TEST(ConvertFlexPositions, ManyEntriesLetEverySplitStart) {
    std::mt19937 random(2);
    const auto upTo = [&](int most) { return static_cast<int>(random() % (most + 1)); };
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<StarterLimits> entries(13 + upTo(9));
        int minimums = 0;
        int maxima = 0;
        for (StarterLimits& entry : entries) {
            entry.minimum = upTo(1);
            // The maximum is at least one above the minimum, so each entry has room for a spare
            // starter.
            entry.maximum = entry.minimum + 1 + upTo(2);
            minimums += entry.minimum;
            maxima += entry.maximum;
        }
        const int starters = minimums + upTo(10);
        const Lineup lineup = ConvertFlexPositions(starters, 0, entries);
        ASSERT_EQ(std::ssize(lineup), std::min(starters, maxima)) << trial;

        for (int draw = 0; draw < 20; ++draw) {
            // Each entry's minimum, then one more at a time for random entries with room.
            std::vector<int> split;
            // Here a split lists the entry of each starter, not a count for each entry as in the
            // test before.
            for (int entry = 0; entry < std::ssize(entries); ++entry)
                split.insert(split.end(), entries[entry].minimum, entry);
            std::vector<int> counts(entries.size());
            for (const int entry : split)
                ++counts[entry];
            // Redraws when an entry is full. This ends, because the lineup is no longer than the
            // sum of the maxima: while starters are lacking, some entry has room.
            while (std::ssize(split) < std::ssize(lineup)) {
                const int entry = static_cast<int>(random() % entries.size());
                if (counts[entry] < entries[entry].maximum) {
                    ++counts[entry];
                    split.push_back(entry);
                }
            }
            // Kuhn's augmenting paths.
            std::vector<int> holder(lineup.size(), -1);
            std::vector<char> seen;
            const auto place = [&](const auto& self, int starter) -> bool {
                for (std::size_t slot = 0; slot < lineup.size(); ++slot) {
                    // Marks a slot as tried for this starter. Without the mark, two starters could
                    // keep pushing each other out of the same slots for ever.
                    if (seen[slot] || std::ranges::count(lineup[slot], split[starter]) == 0)
                        continue;
                    seen[slot] = true;
                    // A taken slot can still be used if its holder finds another one, which may in
                    // turn move a further holder.
                    if (holder[slot] < 0 || self(self, holder[slot])) {
                        holder[slot] = starter;
                        return true;
                    }
                }
                return false;
            };
            for (int starter = 0; starter < std::ssize(split); ++starter) {
                // Cleared once for each new starter, but not within the recursion, which depends
                // on the marks.
                seen.assign(lineup.size(), false);
                ASSERT_TRUE(place(place, starter)) << trial << " with " << entries.size() << " entries";
            }
        }
    }
}

TEST_F(CommonModulesTest, AnUnevenOrIncompleteScheduleIsDecidedByPoints) {
    addTeams({0, 0, 0, 0});
    league.setNumRegSeasonWeeks(2);
    league.setMatchups(1, {Matchup{0, 1}, std::nullopt, Matchup{2, 3}});
    const auto criterion = [&] {
        // Reset each time, since the function under test overwrites the criterion.
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::WINS);
        ForceFantasyPointWinCriteria();
        return league.regSeasonWinCriteria();
    };

    // Week 2 has no list yet, so the schedule is incomplete.
    EXPECT_EQ(criterion(), "FantasyPoints");
    // An explicitly empty list counts as a week without games, and the teams are level again with
    // one game each.
    league.setMatchups(2, {});
    EXPECT_EQ(criterion(), "Wins");
    // Teams 2 and 3 now have two games, teams 0 and 1 only one.
    league.setMatchups(2, {Matchup{2, 3}});
    EXPECT_EQ(criterion(), "FantasyPoints");
}

TEST_F(CommonModulesTest, UnequalDivisionsAreDropped) {
    league.addDivisionName("East");
    league.addDivisionName("West");
    addTeams({0, 1});
    balanceDivisions();
    EXPECT_EQ(league.divisionNames().size(), 2);

    // Division 1 now has two teams against one. The names are removed and the teams are moved to
    // division 0.
    addTeams({1});
    balanceDivisions();
    EXPECT_TRUE(league.divisionNames().empty());
    EXPECT_EQ(league.getTeam(2)->divisionID, 0);
}

TEST_F(CommonModulesTest, OnlyPositionsOfOneSlotAreHeldBackInTheDraft) {
    for (const char* name : {"K", "D"})
        league.addPosition({name, PositionType::OFFENSIVE_PLAYER});
    // One slot for position 0 and two for position 1. No position is called "ST", so that name
    // must be passed over.
    for (const int position : {0, 1, 1})
        league.setLineupRequirement(league.numOfLineupSlots(), {position});
    league.setDraftRounds(16);
    league.setRosterState(RosterState::DRAFT);

    limitDraftPriority({"K", "D", "ST"}, 0.6, true);
    // 16 rounds * 0.6 = 9.6, rounded down to 9.
    EXPECT_EQ(league.getFirstRoundForPosition(0), 9);
    EXPECT_EQ(league.getMaxRosterLimit(0), "1");
    EXPECT_EQ(league.getMaxRosterLimit(1), LeagueConfiguration::NO_LIMIT);

    // With the draft round marked as saved and the season under way, a share of 0.1 no longer
    // moves the round, while the roster limit becomes 2.
    model.status.setStatus(LC_OBJECT_INDEXES::POSITION_DRAFTROUND, LC_Status::SAVED);
    league.setRosterState(RosterState::INSEASON);
    limitDraftPriority({"K"}, 0.1, true);
    EXPECT_EQ(league.getFirstRoundForPosition(0), 9);
    EXPECT_EQ(league.getMaxRosterLimit(0), "2");
}

} // namespace
} // namespace tessellor
