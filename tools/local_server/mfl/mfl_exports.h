#pragma once

#include "local_server/sample/league.h"

#include <QByteArray>
#include <QString>

#include <map>

/// A sample league as MyFantasyLeague's XML documents.
namespace tessellor::local::MflExport {

/// "0001" for team 0.
QString franchiseID(int team);

/// `homePages` is the league's history: by year, the address of its home page.
QByteArray league(const SampleLeague& league, const std::map<int, QString>& homePages);
QByteArray freeAgents(const SampleSeason& season, const SampleLeague& league);
QByteArray playoffBrackets(const SampleLeague& league);
QByteArray players(const SampleSeason& season);
/// The games of a week from 1 to 17, as they stand at `now`.
QByteArray nflSchedule(const SampleSeason& season, int week, qint64 now);
/// Every week that has a schedule.
QByteArray allWeeklyResults(const SampleSeason& season, const SampleLeague& league);
QByteArray weeklyResults(const SampleSeason& season, const SampleLeague& league, int week);
QByteArray rosters(const SampleSeason& season, const SampleLeague& league);
QByteArray draftResults(const SampleSeason& season, const SampleLeague& league);
QByteArray rules();

/// "OK"; a sign-in's also carries the user's cookie value.
QByteArray success(const QString& userID = {});
QByteArray error(const QString& text);

} // namespace tessellor::local::MflExport
