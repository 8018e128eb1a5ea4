/*
 * Keeps an ordered map, which owns the players, in step with a hash index of pointers into it.
 * Each change must reach both, or a look-up would miss a player or follow a dangling pointer.
 */
#include "league/setup/player_dictionary.h"

namespace tessellor {

void PlayerDictionary::store(const QString& playerID, const Player& player) {
    auto& [key, stored] = *_players.insert_or_assign(playerID, player).first;
    // Map nodes don't move, so this pointer survives later insertions.
    _index.insert(key, &stored);
}

void PlayerDictionary::remove(const QString& playerID) {
    // The argument may be the entry's own ID, so the entry goes last.
    if (_index.remove(playerID))
        _players.erase(_players.find(playerID));
}

void PlayerDictionary::removeIf(bool (*hasDoomedID)(QStringView)) {
    std::erase_if(_players, [&](const auto& entry) { return hasDoomedID(entry.first) && _index.remove(entry.first); });
}

void PlayerDictionary::clear() {
    _index.clear();
    _players.clear();
}

void PlayerDictionary::assign(const std::map<QString, Player>& players) {
    // Only vanished IDs are erased; store() then overwrites the rest in place, which keeps their
    // addresses.
    std::erase_if(_players,
                  [&](const auto& entry) { return !players.contains(entry.first) && _index.remove(entry.first); });
    for (const auto& [playerID, player] : players)
        store(playerID, player);
}

} // namespace tessellor
