/*
 * Sets up the shared season, league, draft and clock, all for the same week.
 */
#include "local_server/sample_world.h"

namespace tessellor::local {

namespace {

// A steady clock is unaffected by changes to the system's time, so the sample time cannot jump
// backwards.
Millis machineUptime() {
    return std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now().time_since_epoch());
}

SampleDraftOptions draftOptions(int week) {
    SampleDraftOptions options;
    options.league.week = week;
    return options;
}

} // namespace

// Members are initialised in the order of their declaration: `_season` must precede the league and
// draft built from it, and `_uptime` must precede `_start`, which calls it.
SampleWorld::SampleWorld(SampleSize size, int week, Uptime uptime)
    : _season(std::make_shared<const SampleSeason>(size)),
      _week(week),
      _league(makeSampleLeague(*_season, {.week = week})),
      _draft(*_season, draftOptions(week)),
      _uptime(uptime ? std::move(uptime) : machineUptime),
      _start(_uptime()) {}

} // namespace tessellor::local
