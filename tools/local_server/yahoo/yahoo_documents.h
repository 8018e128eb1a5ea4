#pragma once

#include "local_server/sample/league.h"
#include "platform/json_fwd.h"

#include <QByteArray>
#include <QString>

#include <vector>

/// Sample leagues as the resources of Yahoo's API show them.
namespace tessellor::local::YahooDocument {

/// A sample league under its Yahoo key.
struct KeyedLeague {
    QString key;
    const SampleSeason& season;
    const SampleLeague& sample;

    QString teamKey(int team) const { return key + ".t." + QString::number(team + 1); }
};

QByteArray myLeagues(const std::vector<KeyedLeague>& leagues);
QByteArray myTeams(const std::vector<KeyedLeague>& leagues);

QByteArray league(const KeyedLeague& league);
QByteArray teams(const KeyedLeague& league);
QByteArray teamPlayers(const KeyedLeague& league, const std::vector<int>& teams);
QByteArray rosters(const KeyedLeague& league);
QByteArray draftResults(const KeyedLeague& league);
QByteArray settings(const KeyedLeague& league);
QByteArray scoreboard(const KeyedLeague& league, const std::vector<int>& weeks);
QByteArray standings(const KeyedLeague& league);

/// The records of the gateway's list of Yahoo players.
OrderedJson allPlayers(const SampleSeason& season);

} // namespace tessellor::local::YahooDocument
