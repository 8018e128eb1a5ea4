#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace tessellor {

enum class SamplePosition { QB, RB, WR, TE, K, Defence, P, DT, DE, LB, CB, S, Coach };

/// The code under which the sport data lists a position: "QB", "DEF-ST", "HC"...
QString samplePositionCode(SamplePosition position);

/// One of the 32 professional teams.
struct SampleProTeam {
    int statsID = 0;
    QString code; ///< As the sport data writes it. Each site has a spelling of its own, found through `statsID`.
    QString city;
    QString nickname;
    int byeWeek = 0;

    QString fullName() const { return city + ' ' + nickname; }
};

/// An invented player, a coach, or a team's defence (whose first and last name are its city and nickname).
struct SamplePlayer {
    QString firstName;
    QString lastName;
    SamplePosition position = SamplePosition::QB;
    int proTeam = 0; ///< Index into `SampleSeason::proTeams()`.
    int depth = 0;   ///< 0 for the team's best at his position.

    // All IDs are digits, and unique within their system.
    QString statsID; ///< Also Yahoo's player ID. A defence has its team's stats ID.
    QString cbsID;
    QString espnID;
    QString mflID;
    QString rtfsID;

    QString name() const { return firstName + ' ' + lastName; }
};

struct SampleProGame {
    int home = 0; ///< Index into `SampleSeason::proTeams()`.
    int away = 0;
    qint64 kickOff = 0; ///< Milliseconds since the epoch.
};

struct SampleProvider {
    QString name;
    qint64 releasedAt = 0; ///< Seconds since the epoch.
};

enum class SampleSize {
    Small, ///< 352 players: enough quarterbacks, backs, receivers, ends, kickers and defences for twelve rosters.
    Full,  ///< About 1,500, with punters, defensive players and coaches.
};

/// An invented football season, the same for the same seed on every machine. A player is named by his index into
/// `players()`. Statistics are worked out when asked for, so constructing a season costs next to nothing.
class SampleSeason {
public:
    static constexpr int YEAR = 2016;
    static constexpr int WEEKS = 17;
    /// Periods 1 to 17 are the weeks; 18 and 19 are the totals of the next two seasons.
    static constexpr int PERIODS = 19;
    /// With it, the user of the sample league has won three of five games by week 6 and has everything to play for.
    static constexpr std::uint64_t DEFAULT_SEED = 2;

    explicit SampleSeason(SampleSize size = SampleSize::Full, std::uint64_t seed = DEFAULT_SEED);

    /// Noon on the Wednesday of a week, before any of its games, in milliseconds since the epoch. The calendar has no
    /// week 0, which therefore gives the Wednesday of week -1, the last before the season.
    static qint64 wednesdayOf(int week);

    std::uint64_t seed() const { return _seed; }
    const std::vector<SampleProTeam>& proTeams() const { return _proTeams; }
    const std::vector<SamplePlayer>& players() const { return _players; }
    const std::vector<SampleProvider>& providers() const { return _providers; }

    const SamplePlayer& player(int index) const;
    const SampleProTeam& proTeamOf(int player) const;
    /// The player with an ID in one system, as in `findPlayer(&SamplePlayer::mflID, "10432")`; -1 when there is none.
    int findPlayer(QString SamplePlayer::*system, const QString& id) const;

    /// The games of a week from 1 to 17.
    const std::vector<SampleProGame>& games(int week) const;
    /// A professional team's game of a week; null on its bye.
    const SampleProGame* gameOf(int proTeam, int week) const;

    /// What a provider expects of a player in a period: the stat vector of his position type, rounded to thousandths.
    /// Entry 0 holds the points under `SampleScoring`. All zeros on his bye.
    std::vector<double> projection(int provider, int player, int period) const;
    /// The points under `SampleScoring` around which the providers scatter; 0 on his bye.
    double expectedPoints(int player, int week) const;
    /// The same for an average game.
    double pointsPerGame(int player) const;
    /// The points that he turns out to score, in whole tenths; 0 on his bye.
    double actualPoints(int player, int week) const;

private:
    struct Talent {
        double level; ///< Against an average starter at his position.
        double style;
        double pointsPerGame;
        int number; ///< His place in the full season, which keys his luck: he is the same player in the small one.
    };

    void addPlayers(int proTeam, SampleSize size);
    void assignByes();
    void scheduleGames();
    /// How a period's games compare with his average one; 0 on his bye.
    double outlook(int player, int period) const;

    std::uint64_t _seed;
    std::vector<SampleProTeam> _proTeams;
    std::vector<SamplePlayer> _players;
    std::vector<Talent> _talents;
    std::vector<SampleProvider> _providers;
    std::array<std::vector<SampleProGame>, WEEKS> _games;
};

} // namespace tessellor
