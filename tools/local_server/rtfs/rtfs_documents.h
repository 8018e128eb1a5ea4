#pragma once

#include "local_server/sample/league.h"

#include <QByteArray>
#include <QString>

/// A sample league in the XML of RealTimeFantasySports.
namespace tessellor::local::RtfsDocument {

QString teamID(int team);

/// A document with one element that holds a text.
QByteArray message(const char* element, const QString& text);
QByteArray guests(bool isOpen);
QByteArray standings(const SampleLeague& league);
QByteArray rules(const SampleLeague& league);
QByteArray fantasyScores(const SampleLeague& league);
QByteArray availablePlayers(const SampleSeason& season, const SampleLeague& league);
QByteArray rosters(const SampleSeason& season, const SampleLeague& league);
QByteArray draft(const SampleSeason& season, const SampleLeague& league);

} // namespace tessellor::local::RtfsDocument
