#pragma once

#include "league/setup/player.h"

#include <QHash>
#include <QString>

#include <map>

namespace tessellor {

/// Players by ID. Look-ups are hashed, while a walk (`for (auto& [id, player] : players)`) goes in the order of the
/// IDs, so that no result depends on hash order. An entry keeps its address until it is removed.
class PlayerDictionary {
public:
    PlayerDictionary() = default;
    PlayerDictionary(const PlayerDictionary&) = delete;
    PlayerDictionary& operator=(const PlayerDictionary&) = delete;

    auto begin() { return _players.begin(); }
    auto end() { return _players.end(); }
    auto begin() const { return _players.begin(); }
    auto end() const { return _players.end(); }
    int size() const { return static_cast<int>(_players.size()); }
    bool empty() const { return _players.empty(); }

    bool contains(const QString& playerID) const { return _index.contains(playerID); }
    /// Null when there is none.
    Player* find(const QString& playerID) { return _index.value(playerID); }
    const Player* find(const QString& playerID) const { return _index.value(playerID); }

    /// Adds the player or overwrites the entry in place.
    void store(const QString& playerID, const Player& player);
    void remove(const QString& playerID);
    void removeIf(bool (*hasDoomedID)(QStringView));
    void clear();

    /// The entries by ID, as `assign` takes them back.
    const std::map<QString, Player>& entries() const { return _players; }
    /// Makes the dictionary hold exactly `players`. An entry whose ID it held before keeps its address.
    void assign(const std::map<QString, Player>& players);

private:
    std::map<QString, Player> _players;
    QHash<QString, Player*> _index;
};

} // namespace tessellor
