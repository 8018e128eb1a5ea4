#pragma once

#include "platform/json.h"
#include "platform/signal.h"
#include "server/server.h"
#include "server/site_sign_ins.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessellor {

/// The projection blend, as far as the account's set-up deals with it. Lists are by provider index.
class StoredBlend {
public:
    virtual ~StoredBlend() = default;

    /// Go back to the equal split: the set-up is about to be read.
    virtual void useDefault() = 0;
    /// Take the stored blend, which fits the released providers, without saving it. NaN is no share.
    virtual void useStored(const std::vector<double>& percents) = 0;
    /// The user's own blend as fractions; nothing while it is the default.
    virtual std::optional<std::vector<double>> fractionsToStore() const = 0;
};

/// The document in which the server keeps an account's site sign-ins, blend and time zone.
///
/// A save writes the whole document, so it would destroy whatever we have not seen. From the start of a read until one
/// succeeds, saves are therefore put off; a sign-in made meanwhile outranks the stored one.
class AccountSetup {
public:
    /// Null for none, in which case a stored blend is passed on untouched.
    void setBlend(StoredBlend* blend) { _blend = blend; }

    void clear();
    /// Turns to a user who has just signed in. Sign-ins made as a guest stay, and the secret store fills the gaps.
    void begin(const QString& userID);
    void load(int accountNum);
    /// Drops a read under way, as when the league load that asked for it ends.
    void cancelLoad();
    void save(int accountNum);

    bool loadCompleted() const { return _load == Load::Completed; }
    bool loadFailed() const { return _load == Load::Failed; }
    SiteSignIns& signIns() { return _signIns; }

private:
    enum class Load { Pending, Completed, Failed };

    void restart(const QString& userID);
    void onAnswer(int accountNum, const ReturnValue& answer);
    bool apply(const QString& text);
    void applyBlend(const Json& fractions);
    Json buildDocument() const;

    StoredBlend* _blend = nullptr;
    QString _userID;
    SiteSignIns _signIns;
    /// What they were, in the document's form, when last read or saved. Whatever differs is newer than the server's.
    Json _settledSignIns;
    /// A stored blend that could not be judged, for want of the sport data. It is written back as it came.
    Json _unjudgedBlend;
    Load _load = Load::Pending;
    bool _isUnread = false;
    bool _isSavePutOff = false;
    ServerCall _read;
    ServerCall _save;
};

} // namespace tessellor
