#pragma once

#include "local_server/sample/league.h"

#include <optional>

namespace tessellor {

struct SampleDraftOptions {
    /// The user's team picks eighth, so that its third pick, the 32nd, is a few picks away.
    SampleLeagueOptions league = {.myTeam = 7};
    int picksMade = 28;
    int secondsPerPick = 90;     ///< The pick clock, which only the user's team lets run out.
    int secondsPerRivalPick = 8; ///< How long the other teams think.
};

/// A second league, in the middle of its draft, whose teams pick as time passes. It has a schedule but no results,
/// whatever the week. The season must outlive it.
class SampleDraft {
public:
    explicit SampleDraft(const SampleSeason& season, const SampleDraftOptions& options = {});

    /// Makes the picks that are due by `now` (milliseconds since the epoch): call it before rendering the league. The
    /// clock starts with the first call, so the draft waits until somebody looks at it.
    void advanceTo(qint64 now);
    /// The team on the clock takes a player. False when he is taken or fits no slot, or the draft is over.
    bool pick(int player, qint64 now);

    const SampleLeague& league() const { return _league; }
    SampleLeague& league() { return _league; }
    /// Null once the draft is over.
    const SamplePick* onTheClock() const;
    /// What is left of the pick clock, as of the latest `advanceTo(now)`.
    int secondsLeft(qint64 now) const;

private:
    const SampleSeason* _season;
    SampleLeague _league;
    int _secondsPerRivalPick;
    std::optional<qint64> _clockStartedAt;
};

} // namespace tessellor
