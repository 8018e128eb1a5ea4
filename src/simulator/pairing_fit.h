#pragma once

#include <span>

namespace tessellor {

/// The steps of a pairing fit at most.
inline constexpr int PAIRING_MOST_TURNS = 100;

/// Who meets whom in a game of two bracket slots. The chance that one team holds the slot and another the opposite one
/// is taken as the product of a weight of each, a team never meeting itself, and the weights are fitted so that each
/// team's meetings add up to its own chance of either slot. Taken as independent instead, a team likely to hold either
/// would lose part of its games in the one that it holds less often, though it holds each mostly in the seasons in
/// which it does not hold the other.
///
/// With x and y the weights of the slot and of the opposite one, X and Y their sums, a team holds the slot with chance
/// h = x (Y - y) and the opposite one with o = y (X - x). Taken as shares u = x / X and v = y / Y and with t = 1 / XY,
/// that is u (1 - v) = h t and v (1 - u) = o t, so for a given t each team's share is a root of a quadratic, and the
/// fit is the t at which the shares add up to 1. As a rule every team takes the smaller root; where a team is nearly
/// certain to hold one of the two slots, it takes the larger one, its weights growing without bound as it comes
/// closer to certain. Either way one unknown is solved for, on an interval on which the shares' sum crosses 1, in a
/// few steps. The weights of the slot are then worked out from those of the opposite one, so that its meetings add up
/// to its chances exactly. No product of weights gives the meetings of a team that is certain to hold one of the two
/// slots, in every meeting: such a team is paired otherwise.
///
/// By team, `holds` and `opposite` are its chances of the slot and of the opposite one; the weights are written to
/// the two spans of as many entries. Returns the steps that the fit took, at most `PAIRING_MOST_TURNS`.
int fitPairing(std::span<const double> holds, std::span<const double> opposite, std::span<double> holdWeights,
               std::span<double> oppositeWeights);

} // namespace tessellor
