/*
 * Sends one league document and, unless it belongs to the guest league, reads it back and sends it
 * again while the lengths differ too much. A hand-made league is first compared with the stored
 * text and goes out only if it has not shrunk too far; other leagues are sent at once. Each answer
 * picks the next step, and each path finishes in `end`, which hands the outcome to the callback.
 */
#include "server/setup_upload.h"

#include "league/services/global.h"
#include "platform/numbers.h"
#include "server/setup_document.h"

#include <cstdlib>

namespace tessellor {

namespace {

constexpr int MAX_SENDINGS = 3;
/// The server may pad what it stores, so only lengths are compared, and those loosely.
constexpr qsizetype LENGTH_TOLERANCE = 10;
constexpr double SMALLEST_TRUSTED_SHARE = 0.95;

constexpr int READ_BACK_ERROR = 3;
constexpr auto MANUAL_MODULE_ID = "MANUALAPI";
constexpr int SHRUNKEN_ERROR = 1;

} // namespace

SetupUpload::SetupUpload(int leagueId, QString document, bool isHandMade, OnEnd onEnd)
    : _leagueId(leagueId),
      _document(std::move(document)),
      _onEnd(std::move(onEnd)),
      _readsBack(leagueId != GUEST_LEAGUE_ID) {
    if (isHandMade)
        read(&SetupUpload::compareSizes);
    else
        send();
}

SetupUpload::~SetupUpload() {
    _save.detach();
}

void SetupUpload::read(Step next) {
    _read = Server::instance().retrieveLeagueSetup(_leagueId, std::bind_front(next, this), [this] {
        // Before a sending nothing has changed on the server, so the save has failed; after one
        // the server has accepted the document and only the check is missing.
        end(_sendings > 0 ? SaveOutcome::Unconfirmed : SaveOutcome::Failed);
    });
}

void SetupUpload::send() {
    ++_sendings;
    _save = Server::instance().saveLeagueSetup(_leagueId, Global::encodeEscapeCharacter(_document),
                                               std::bind_front(&SetupUpload::onSent, this),
                                               [this] { end(SaveOutcome::Failed); });
}

void SetupUpload::compareSizes(const ReturnValue& stored) {
    if (stored.error == ServerStatus::NO_LEAGUE_INFO) {
        // There is nothing to compare with, so a successful sending ends as saved but not
        // verified.
        _readsBack = false;
        send();
        return;
    }
    if (!stored.succeeded()) {
        endAsRefused(Operations::RETRIEVE_LEAGUE_SETUP, stored);
        return;
    }
    const auto size = static_cast<double>(_document.size());
    const auto storedSize = static_cast<double>(stored.object.toText().size());
    // With 1000 characters stored, 950 or more are sent; 940 are held back and reported as a loss
    // of 6 percent.
    if (size >= SMALLEST_TRUSTED_SHARE * storedSize) {
        send();
        return;
    }
    // Copied before `end`, which may destroy the upload and `_document` with it.
    const QStringList held{Global::encodeEscapeCharacter(_document), QString::number(_leagueId)};
    end(SaveOutcome::Held);
    Global::utility().reportError(MANUAL_MODULE_ID, SHRUNKEN_ERROR, {numberToFixed(100 * (1 - size / storedSize), 2)},
                                  {}, held);
}

void SetupUpload::onSent(const ReturnValue& answer) {
    if (!answer.succeeded())
        endAsRefused(Operations::SAVE_LEAGUE_SETUP, answer);
    else if (_readsBack)
        read(&SetupUpload::verify);
    else
        end(SaveOutcome::Saved);
}

void SetupUpload::verify(const ReturnValue& stored) {
    const qsizetype excess = stored.object.toText().size() - _document.size();
    if (!stored.succeeded()) {
        end(SaveOutcome::Unconfirmed);
    } else if (std::abs(excess) <= LENGTH_TOLERANCE) {
        // A difference of 10 either way still passes; 11 leads to another sending, or to failure
        // after the third.
        end(SaveOutcome::Saved, true);
    } else if (_sendings < MAX_SENDINGS) {
        send();
    } else {
        end(SaveOutcome::Failed);
        Global::utility().reportError(SYNC_MODULE_ID, READ_BACK_ERROR,
                                      {QString::number(std::abs(excess)), excess > 0 ? "larger" : "smaller"});
    }
}

/// No member may be touched after this. Reports come after it too, because one can start the next save.
void SetupUpload::end(SaveOutcome outcome, bool isVerified) {
    // The callback is moved into a temporary, so it lives on even when it destroys the upload. A
    // second call would find it empty and throw.
    std::exchange(_onEnd, {})(outcome, isVerified);
}

void SetupUpload::endAsRefused(const Operation& operation, const ReturnValue& answer) {
    end(SaveOutcome::Failed);
    Global::utility().reportError(Server::moduleID, operation.number, {answer.error, REFUSED_DETAIL});
}

} // namespace tessellor
