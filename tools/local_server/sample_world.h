#pragma once

#include "local_server/sample/draft.h"
#include "local_server/sample/league.h"
#include "local_server/sample/season.h"
#include "platform/clock.h"

#include <functional>
#include <memory>

namespace tessellor::local {

/// What all stand-ins agree on: the season, the two leagues that every site shows, and the time.
class SampleWorld {
public:
    /// Time since some fixed moment.
    using Uptime = std::function<Millis()>;

    SampleWorld(SampleSize size, int week, Uptime uptime);
    SampleWorld(const SampleWorld&) = delete;
    SampleWorld& operator=(const SampleWorld&) = delete;

    const SampleSeason& season() const { return *_season; }
    /// For work that may outlive the world, such as a document being built on a worker while the server stops.
    std::shared_ptr<const SampleSeason> sharedSeason() const { return _season; }
    /// 0 or less before the season.
    int week() const { return _week; }
    /// A site copies these two and changes its own copies.
    const SampleLeague& league() const { return _league; }
    const SampleDraft& draft() const { return _draft; }
    /// Milliseconds since the epoch, running from the Wednesday of `week`.
    qint64 now() const { return SampleSeason::wednesdayOf(_week) + elapsed().count(); }
    /// Since the world was made.
    Millis elapsed() const { return _uptime() - _start; }

private:
    std::shared_ptr<const SampleSeason> _season;
    int _week;
    SampleLeague _league;
    SampleDraft _draft;
    Uptime _uptime;
    Millis _start;
};

} // namespace tessellor::local
