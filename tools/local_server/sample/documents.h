#pragma once

#include <QByteArray>

namespace tessellor {

class SampleSeason;

/// The sample season as the application server's documents: UTF-8 text, not yet compressed.
namespace SampleDocuments {

/// "meta": providers, players, stat names, period labels, byes and the weekly schedules.
QByteArray meta(const SampleSeason& season);

/// One provider's stat projections. That of a full season is some megabytes long: keep it rather than ask twice.
QByteArray statProjections(const SampleSeason& season, int provider, bool withDefensivePlayers);

/// "providerUpdateTimes".
QByteArray providerUpdateTimes(const SampleSeason& season);

/// "nivellaInjuryFeed", as of the Wednesday of a week.
QByteArray injuryFeed(const SampleSeason& season, int week);

/// "rotowire.compressed", as of the Wednesday of a week.
QByteArray playerNews(const SampleSeason& season, int week);

/// When that week's news was published, in seconds since the epoch.
qint64 playerNewsTime(int week);

/// The list of college profile pages, which is served uncompressed.
QByteArray collegeProfiles(const SampleSeason& season);

} // namespace SampleDocuments
} // namespace tessellor
