#pragma once

#include <QString>

#include <optional>
#include <vector>

// Reading and editing the picks of `Drafts`. A pick is its overall number, from 1.

namespace tessellor::DraftPicks {

/// The picks of one team or of all, in order. A number that no team owns is no pick.
std::vector<int> of(std::optional<int> team = {});
/// The first of them that has no player yet.
std::optional<int> firstOpen(std::optional<int> team = {});

/// The 13th pick of a draft of twelve is "2/1".
QString roundAndPick(int pick);

/// Gives the player to the pick's owner, as an override of the rosters. False unless the pick is open. The ID is a
/// copy, since the caller's may live in the pool that the player leaves.
bool record(int pick, QString playerID);
/// The reverse. False unless the pick has a player.
bool remove(int pick);

} // namespace tessellor::DraftPicks
