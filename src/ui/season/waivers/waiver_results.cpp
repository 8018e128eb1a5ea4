/*
 * Turns the lists of a waiver search into records for the requests and into text rows for the
 * view. `fill` replaces the whole state: it chooses between round blocks and one final list by the
 * league's site and waiver type, and then picks the move that heads the page. The immediate and
 * final records are kept because the user's later actions refer to them by index, while the rounds
 * are kept as finished rows.
 */
#include "ui/season/waivers/waiver_results.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "ui/season/common/season_texts.h"
#include "ui/season/waivers/waiver_options.h"

#include <algorithm>
#include <cmath>

namespace tessellor {

namespace {

std::vector<WaiverRec> recordsOf(const WaiverMoves& moves) {
    std::vector<WaiverRec> records;
    records.reserve(moves.size());
    for (const WaiverMove& move : moves)
        records.push_back(WaiverRec::of(move));
    return records;
}

// `showsBids` holds for the whole list. Without it each row still has a "bid" key, with an empty
// text, so the view finds the same keys in every list.
QVariantList rowsOf(const std::vector<WaiverRec>& moves, bool showsBids) {
    QVariantList rows;
    for (const WaiverRec& move : moves) {
        rows.push_back(QVariantMap{{"added", playerText(move.name, move.team)},
                                   {"pos", move.pos},
                                   {"dropped", playerText(move.droppedName, move.droppedTeam)},
                                   {"droppedPos", move.droppedPos},
                                   {"value", percentChangeText(move.waiverValue)},
                                   {"isGain", move.waiverValue > 0},
                                   {"points", changeText(move.deltaFP)},
                                   {"bid", showsBids ? numberToText(move.netBid) : QString()}});
    }
    return rows;
}

} // namespace

// The requests are no QObject, so their signal is passed on as `sendingChanged`, which is what
// makes the view read `isSending` again.
WaiverResults::WaiverResults() : _pendingChanged(_requests.pendingChanged.connect([this] { emit sendingChanged(); })) {}

void WaiverResults::clear() {
    _immediate.clear();
    _rounds.clear();
    _final.clear();
    _locked.clear();
    _bestMove.clear();
    _finalRecommendationsNetBid = false;
    _foundNothing = false;
    emit changed();
}

void WaiverResults::fill(const WaiverLists& lists) {
    // Only one of `_rounds` and `_final` is filled below. Clearing first keeps the other from
    // showing moves of an earlier search.
    clear();
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    _takesRequests = WaiverRequests::isOffered();
    _immediate = recordsOf(lists.immediate);
    if (claimsByRound(league.leagueProvider(), league.waiverRules().type)) {
        fillRounds(lists.rounds);
    } else {
        _final = recordsOf(lists.final);
        // A bid that does not apply is NaN, which has to be tested with `isnan` because NaN equals
        // nothing, itself included. One real bid is enough to show the column: with bids of NaN
        // and 12 the flag is true for the whole list.
        _finalRecommendationsNetBid =
            std::ranges::any_of(lists.final, [](const WaiverMove& move) { return !std::isnan(move.netBid); });
    }
    _locked = recordsOf(lists.locked);
    // This reads the immediate, round and final lists, so it has to follow the filling of all
    // three. `_foundNothing` in turn needs its result; locked moves never head the page, and are
    // therefore asked about separately.
    pickBestMove();
    _foundNothing = _bestMove.isEmpty() && _locked.empty();
    emit changed();
}

void WaiverResults::fillRounds(const std::vector<WaiverMoves>& rounds) {
    const bool showsBids = LeagueConfiguration::instance().waiverRules().type != WaiverType::MFL_WAIVER_REVERSE;
    RowModel::Rows blocks;
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        // Empty rounds get no block, but the title keeps the number of the round. If round 1 is
        // empty and round 2 has moves, the first block is "Recommendations 2", and its moves are
        // the ones that `pickBestMove` looks at.
        if (!rounds[round].empty()) {
            blocks.push_back({{"title", "Recommendations " + QString::number(round + 1)},
                              {"moves", rowsOf(recordsOf(rounds[round]), showsBids)}});
        }
    }
    _rounds.setRows(std::move(blocks));
}

/// The move that heads the page: the first of the first list that the user can act on.
void WaiverResults::pickBestMove() {
    const QVariantList moves = immediateMoves() + _rounds.at(0).value("moves").toList() + finalMoves();
    // With no moves at all, `value(0)` gives an invalid variant and so an empty map, which `fill`
    // reads as no best move.
    _bestMove = moves.value(0).toMap();
}

void WaiverResults::confirmSetWaiver(int index) {
    if (holds(_immediate, index))
        _requests.confirmSetWaiver(_immediate[index]);
}

void WaiverResults::removeWaiverRequest(int index) {
    if (!holds(_final, index))
        return;
    // The answer comes later, when the index may point to another move, so the move itself is
    // copied. It is found again by the pair of added and dropped player: two requests that add the
    // same player but drop different ones stay distinct.
    const auto remove = [this, chosen = _final[index]](int button) {
        if (button != Alert::YES)
            return;
        std::erase_if(_final, [&](const WaiverRec& move) {
            return move.playerID == chosen.playerID && move.droppedPlayerID == chosen.droppedPlayerID;
        });
        // The removed move may have been the one at the head of the page.
        pickBestMove();
        emit changed();
    };
    Global::utility().showAlert("Are you sure you want to remove this waiver request from the queue?",
                                "Waiver Recommendation", Alert::YES | Alert::NO, remove);
}

QVariantList WaiverResults::immediateMoves() const {
    return rowsOf(_immediate, false);
}

QVariantList WaiverResults::finalMoves() const {
    return rowsOf(_final, _finalRecommendationsNetBid);
}

QVariantList WaiverResults::lockedMoves() const {
    return rowsOf(_locked, false);
}

} // namespace tessellor
