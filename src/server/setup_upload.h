#pragma once

#include "server/save_outcome.h"
#include "server/server.h"

#include <QString>

#include <functional>

namespace tessellor {

/// One league set-up document on its way to the server: sent, read back, and sent again while the two differ.
/// Destroying it ends the checking; a save already made goes on.
class SetupUpload {
public:
    /// May destroy the upload. `isVerified` tells a save that was read back from one that could not be.
    using OnEnd = std::function<void(SaveOutcome outcome, bool isVerified)>;

    /// `document` is plain JSON text. A hand-made league lives nowhere but in its document, so that is first compared
    /// with the stored one.
    SetupUpload(int leagueId, QString document, bool isHandMade, OnEnd onEnd);
    SetupUpload(const SetupUpload&) = delete;
    SetupUpload& operator=(const SetupUpload&) = delete;
    ~SetupUpload();

private:
    using Step = void (SetupUpload::*)(const ReturnValue&);

    void read(Step next);
    void send();
    void compareSizes(const ReturnValue& stored);
    void onSent(const ReturnValue& answer);
    void verify(const ReturnValue& stored);
    void end(SaveOutcome outcome, bool isVerified = false);
    void endAsRefused(const Operation& operation, const ReturnValue& answer);

    int _leagueId;
    QString _document;
    OnEnd _onEnd;
    bool _readsBack;
    int _sendings = 0;
    ServerCall _read;
    ServerCall _save;
};

} // namespace tessellor
