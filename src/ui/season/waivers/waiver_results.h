#pragma once

#include "engines/waiver_lists.h"
#include "engines/waiver_rec.h"
#include "ui/season/waivers/waiver_requests.h"
#include "ui/style/row_model.h"

#include <QObject>
#include <QVariantList>

#include <vector>

namespace tessellor {

/// The moves that a waiver search found, in the lists that suit the league's site, and what the user can do with them.
class WaiverResults : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QVariantMap bestMove MEMBER _bestMove NOTIFY changed)
    Q_PROPERTY(QVariantList immediateMoves READ immediateMoves NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* rounds READ rounds CONSTANT)
    Q_PROPERTY(QVariantList finalMoves READ finalMoves NOTIFY changed)
    Q_PROPERTY(QVariantList lockedMoves READ lockedMoves NOTIFY changed)
    Q_PROPERTY(bool foundNothing READ foundNothing NOTIFY changed)
    Q_PROPERTY(bool immediateRecommendationsAddDrop MEMBER _takesRequests NOTIFY changed)
    Q_PROPERTY(bool offersSubmit READ offersSubmit NOTIFY changed)
    Q_PROPERTY(bool isSending READ isSending NOTIFY sendingChanged)
    Q_PROPERTY(tessellor::WaiverProgress* progress READ progress CONSTANT)

public:
    WaiverResults();

    /// Requests that are on their way go on.
    void clear();
    void fill(const WaiverLists& lists);
    void cancelRequests() { _requests.cancel(); }

    /// Of an immediate move.
    Q_INVOKABLE void confirmSetWaiver(int index);
    /// Asks before it takes a move out of the final list.
    Q_INVOKABLE void removeWaiverRequest(int index);
    Q_INVOKABLE void submitWaiverRequests() { _requests.confirmSubmission(_final); }

    QVariantList immediateMoves() const;
    /// A "title" and its "moves" for each round that has any.
    RowModel* rounds() { return &_rounds; }
    QVariantList finalMoves() const;
    QVariantList lockedMoves() const;
    bool foundNothing() const { return _foundNothing; }
    bool offersSubmit() const { return _takesRequests && !_final.empty(); }
    bool isSending() const { return _requests.isPending(); }
    WaiverProgress* progress() { return _requests.progress(); }

signals:
    void changed();
    void sendingChanged();

private:
    void fillRounds(const std::vector<WaiverMoves>& rounds);
    void pickBestMove();

    std::vector<WaiverRec> _immediate;
    RowModel _rounds;
    std::vector<WaiverRec> _final;
    std::vector<WaiverRec> _locked;
    QVariantMap _bestMove;
    bool _finalRecommendationsNetBid = false;
    bool _takesRequests = false;
    bool _foundNothing = false;
    WaiverRequests _requests;
    Subscription _pendingChanged;
};

} // namespace tessellor
