#pragma once

#include "league/setup/team.h"

#include <QString>

#include <map>
#include <optional>

namespace tessellor {

struct League;

/// One pick of a draft as the league's site shows it.
struct SitePick {
    /// The site did not say whose pick it is; the reader goes by what it already knows.
    static constexpr int UNKNOWN_TEAM = -1;

    int teamID = UNKNOWN_TEAM;
    std::optional<PlayerOnTeam> player{}; ///< Absent while the pick is open.

    bool operator==(const SitePick&) const = default;
};

/// By overall pick number, from 1. A site may leave picks out.
using SiteDraftBoard = std::map<int, SitePick>;

enum class LoadKind {
    Full,      ///< Fills a cleared `LeagueConfiguration`, and the draft board.
    DraftOnly, ///< Reads the board again, relying on what the last full load learnt.
};

/// Reads leagues from one site. A load runs by itself once started and calls nobody back: its caller polls until
/// `loadCompleted` or `loadFailed`. A client reports its own failures and never throws.
///
/// For as long as it lives, a client is the one that `SiteClients` gives for its site.
class SiteClient {
public:
    SiteClient(const SiteClient&) = delete;
    SiteClient& operator=(const SiteClient&) = delete;
    virtual ~SiteClient();

    /// Loads an ordinary or a mock-draft slot, in place of any load under way.
    virtual void startLoad(const League& slot, LoadKind kind) = 0;
    /// Drops the answers and timers of the load under way, in silence. A request that a form waits for goes on.
    virtual void cancel() = 0;
    /// Cancels, and forgets the last league. An override calls this one too.
    virtual void clear();

    /// The share of a full load that is done. Only for show: it may end above or below 1.
    double progress() const { return _progress; }
    bool loadCompleted() const;
    /// The load was given up, and nothing more will come of it.
    bool loadFailed() const { return _state == State::Failed; }

    const SiteDraftBoard& newPicks() const { return _newPicks; }
    /// The answer that the board was read from, for error reports.
    const QString& draftData() const { return _draftData; }
    /// The pick clock; 0 when the site does not tell.
    int draftLimitSeconds() const { return _draftLimitSeconds; }

    /// A form's check of a league has ended, either way. The form takes this back before its next check.
    bool checkCompleted() const { return _checkCompleted; }
    void setCheckCompleted(bool completed) { _checkCompleted = completed; }
    bool passedCheck() const { return _passedCheck; }

protected:
    /// `site` is a `LeagueProvider`. A site that cannot tell how far a load has come lets `progress` creep towards 1,
    /// by `progressPerPoll` at every call of `loadCompleted`.
    explicit SiteClient(QString site, double progressPerPoll = 0);

    /// Cancels the previous load and takes back its outcome.
    void beginLoad();
    void completeLoad() { _state = State::Completed; }
    /// Also cancels whatever else the load has under way.
    void failLoad();

    void setProgress(double progress) { _progress = progress; }
    void addProgress(double share) { _progress += share; }
    void setNewPicks(SiteDraftBoard board) { _newPicks = std::move(board); }
    void setDraftData(const QString& answer) { _draftData = answer; }
    void setDraftLimitSeconds(int seconds) { _draftLimitSeconds = seconds; }

    void beginCheck();
    void endCheck(bool passed);

private:
    enum class State { Unfinished, Completed, Failed };

    QString _site;
    State _state = State::Unfinished;
    double _progressPerPoll;
    mutable double _progress = 0;
    SiteDraftBoard _newPicks;
    QString _draftData;
    int _draftLimitSeconds = 0;
    bool _checkCompleted = false;
    bool _passedCheck = false;
};

} // namespace tessellor
