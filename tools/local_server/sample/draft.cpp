/*
 * Runs a draft that moves on with the time its caller passes in. The constructor makes the earlier
 * picks, advanceTo() makes those that have fallen due, and pick() makes one on request. All of
 * them fill the same league, and the latter two also move the start of the pick clock.
 */
#include "local_server/sample/draft.h"

#include "local_server/sample/drafter.h"

#include <algorithm>

namespace tessellor {
namespace {

constexpr qint64 SECOND = 1000;

} // namespace

SampleDraft::SampleDraft(const SampleSeason& season, const SampleDraftOptions& options)
    : _season(&season),
      _league(makeUndraftedLeague(season, options.league, "Draft Night League")),
      _secondsPerRivalPick(options.secondsPerRivalPick) {
    _league.secondsPerPick = options.secondsPerPick;
    _league.firstWeek = std::max(1, _league.week);

    const qint64 now = SampleSeason::wednesdayOf(_league.week);
    SampleDrafter drafter(season, _league);
    // Backdates the picks evenly: with 28 picks at 8 seconds, the first was made 224 seconds ago
    // and the last 8.
    for (int i = 0; i < options.picksMade; ++i)
        drafter.makePick(_league.draft.at(i), now - (options.picksMade - i) * SECOND * _secondsPerRivalPick);
}

void SampleDraft::advanceTo(qint64 now) {
    qint64 clockStart = _clockStartedAt.value_or(now);
    std::optional<SampleDrafter> drafter;
    while (const SamplePick* next = onTheClock()) {
        const int seconds = next->team == _league.myTeam ? _league.secondsPerPick : _secondsPerRivalPick;
        const qint64 due = clockStart + seconds * SECOND;
        if (due > now)
            break;
        // Built only when a pick is due, as it sorts the whole player pool, and anew in each call,
        // as pick() takes players without telling a drafter.
        if (!drafter)
            drafter.emplace(*_season, _league);
        drafter->makePick(_league.draft[next->overall - 1], due);
        // Counting from the due time and not from `now` makes the result independent of how often
        // this is called.
        clockStart = due;
    }
    _clockStartedAt = clockStart;
}

// Takes the player for whichever team is next, so call advanceTo() first.
bool SampleDraft::pick(int player, qint64 now) {
    const SamplePick* next = onTheClock();
    if (!next || _league.ownerOf(player) >= 0 || !_league.uses(_season->player(player).position))
        return false;
    makeSamplePick(_league, _league.draft[next->overall - 1], player, now);
    _clockStartedAt = now;
    return true;
}

const SamplePick* SampleDraft::onTheClock() const {
    const auto next = std::ranges::find_if_not(_league.draft, &SamplePick::isMade);
    return next == _league.draft.end() ? nullptr : &*next;
}

int SampleDraft::secondsLeft(qint64 now) const {
    if (!onTheClock())
        return 0;
    const qint64 elapsed = (now - _clockStartedAt.value_or(now)) / SECOND;
    return static_cast<int>(std::max<qint64>(0, _league.secondsPerPick - elapsed));
}

} // namespace tessellor
