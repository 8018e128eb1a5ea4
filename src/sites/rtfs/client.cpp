/*
 * Loads a league through chained callbacks: a step's handler applies the parsed answer to the one
 * `LeagueConfiguration`, calls `finishStep` and sends the next request. `_session` supplies the
 * addresses, `_index` is built from the standings for the steps after them, and `_draftOrder` is
 * kept from the draft. A step that runs out of retries ends the load through `giveUp`, a refused
 * sign-in through `refuseSignIn`. A draft-only load skips the chain and depends on the session,
 * index and order that an earlier full load left behind.
 */
#include "sites/rtfs/client.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "platform/pacing.h"
#include "server/league.h"
#include "sites/account_string.h"
#include "sites/league_assembly.h"
#include "sites/rtfs/league_settings.h"
#include "sites/rtfs/scores.h"

#include <memory>

namespace tessellor {

namespace {

// Passed with `moduleID` to the reporting calls. SITE_UNREACHABLE also decides the retry gap in
// `makeStep`.
enum Message {
    INVALID_SIGN_IN = 3,
    SITE_UNREACHABLE = 4,
    SIGN_IN_FAILED = 6,
    STANDINGS_FAILED = 7,
    RULES_FAILED = 8,
    SCORES_FAILED = 9,
    PLAYERS_FAILED = 10,
    ROSTERS_FAILED = 11,
    DRAFT_FAILED = 12,
    RULES_NOT_COUNTED = 13,
};

// The order is that of the parts in the account string. The password comes last and is taken with
// `rest`, unlike the others.
enum AccountField { LEAGUE_FIELD, TEAM_FIELD, USER_FIELD, PASSWORD_FIELD };

// Eight steps, from the guest check to the draft, each call `finishStep` once: 8 × 0.125 = 1.
constexpr double STEP_PROGRESS = 0.125;
constexpr int RETRIES = 21;

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

} // namespace

RealTimeFantasySports::RealTimeFantasySports() : SiteClient(LeagueProvider::RTFSPORTS) {}

void RealTimeFantasySports::startLoad(const League& slot, LoadKind kind) {
    retrieveRtfSportsLeague(slot.accountNum, kind);
}

void RealTimeFantasySports::retrieveRtfSportsLeague(const QString& accountNum, LoadKind kind) {
    beginLoad();
    const AccountString account(accountNum);
    // Set before the branch, because a draft-only load builds its address from the session too.
    _session.leagueId = account.field(LEAGUE_FIELD);
    if (kind == LoadKind::DraftOnly)
        return rereadDraft();

    // Everything from here on is for a full load only. `rereadDraft` still needs the old index and
    // order to translate teams and players, so they must not be cleared before the return above.
    setProgress(0);
    _index = {};
    _draftOrder.clear();
    loadGuestAccess({account.field(TEAM_FIELD), account.field(USER_FIELD), account.rest(PASSWORD_FIELD)});
}

template <class Parse, class Handler>
RetryingRequest::Step RealTimeFantasySports::makeStep(const QString& address, int error, Parse parse, Handler handler) {
    // The error code also picks the pause between tries: the guest check and the draft re-read
    // pass SITE_UNREACHABLE and get the one gap, the other steps get the load-step gap.
    return {.request = stampedRequest(address),
            .read = parsedWith(parse, handler),
            .retry = {RETRIES, error == SITE_UNREACHABLE ? pace::RTFS_RETRY_GAP : pace::RTFS_LOAD_STEP_RETRY_GAP},
            .giveUp = [this, error](const RetryingRequest::Failure&) { giveUp(error); }};
}

// The steps that go conference by conference call this only after the last one, so the whole step
// moves the progress once.
void RealTimeFantasySports::finishStep() {
    addProgress(STEP_PROGRESS);
    _load.resetRetryCount();
}

void RealTimeFantasySports::giveUp(int error) {
    failLoad();
    Global::utility().reportError(moduleID, error);
}

void RealTimeFantasySports::refuseSignIn() {
    failLoad();
    Global::utility().reportWarning(moduleID, INVALID_SIGN_IN, {_session.leagueId});
}

void RealTimeFantasySports::loadGuestAccess(const Account& account) {
    _load.send(makeStep(_session.guestsAddress(), SITE_UNREACHABLE, rtfs::parseGuestAccess, [=, this](bool isOpen) {
        // A closed league without a user name or password is refused at once, with no sign-in
        // request. An open one goes on even with both empty.
        if (!isOpen && (account.user.isEmpty() || account.password.isEmpty()))
            return refuseSignIn();
        finishStep();
        signIn(account, isOpen);
    }));
}

void RealTimeFantasySports::signIn(const Account& account, bool isOpen) {
    const QString address = rtfs::Session::signInAddress(account.user, account.password);
    _load.send(makeStep(address, SIGN_IN_FAILED, rtfs::parseSessionId,
                        [this, isOpen, myTeamId = account.teamId](const QString& sessionId) {
                            // Stored even when empty: an open league carries on without a session
                            // ID, and only a closed one is refused.
                            _session.sessionId = sessionId;
                            if (!isOpen && sessionId.isEmpty())
                                return refuseSignIn();
                            finishStep();
                            loadStandings(myTeamId);
                        }));
}

/// Some leagues list their teams only under a second action. The two share their retries, and an unreadable answer to
/// either starts again with the first.
void RealTimeFantasySports::loadStandings(const QString& myTeamId) {
    // Shared, because the handler, the request builder and the interceptor are separate closures
    // that must all see the same flag.
    const auto isSecondAction = std::make_shared<bool>(false);
    // `before` is captured once, when the step is built. Setting the progress from it, rather than
    // adding to it, keeps restarts of the two actions from piling up.
    const auto accept = [=, this, before = progress()](const rtfs::Standings& standings) {
        // The first empty list flips the flag and asks again. If the second action has no teams
        // either, the flag is already true and the empty standings are accepted, so this cannot
        // loop.
        if (standings.teams.empty() && !std::exchange(*isSecondAction, true)) {
            setProgress(before + STEP_PROGRESS);
            return _load.resend();
        }
        // Must come before the next step, since rules, scores, players, rosters and draft all use
        // the index.
        _index = rtfs::SiteIndex(standings, myTeamId);
        rtfs::applyStandings(league(), standings);
        finishStep();
        loadRules();
    };
    RetryingRequest::Step step = makeStep({}, STANDINGS_FAILED, rtfs::parseStandingsXML, accept);
    // Replaces the request made from the empty address above. The flag is read whenever the
    // request is built, so that a resend can switch actions.
    step.request = [=, this] {
        return HttpRequest{.url = timeStamped(_session.address(*isSecondAction ? "league-standings" : "standings"))};
    };
    // Returning false leaves the failure to the step's ordinary retries. A failure other than an
    // unreadable answer keeps the flag, and the same action is tried again.
    step.intercept = [=](const RetryingRequest::Failure& failure) {
        if (failure.isUnreadable())
            *isSecondAction = false;
        return false;
    };
    _load.send(std::move(step));
}

void RealTimeFantasySports::loadRules() {
    _load.send(makeStep(_session.address("rules"), RULES_FAILED, rtfs::parseRulesXML, [this](const rtfs::Rules& rules) {
        // What `applyRules` returns is only reported; the load goes on regardless.
        LeagueAssembly::reportUncountedRules(moduleID, RULES_NOT_COUNTED, "RealTimeFantasySports",
                                             rtfs::applyRules(league(), rules, _index.myTeamID()));
        finishStep();
        loadFantasyScores();
    }));
}

void RealTimeFantasySports::loadFantasyScores() {
    const QString address = _session.address("fantasy-scores&ALL=true");
    _load.send(makeStep(address, SCORES_FAILED, rtfs::parseFantasyScoresXML, [this](const auto& weeks) {
        rtfs::applyScores(league(), weeks, _index);
        finishStep();
        loadAvailablePlayers(0);
    }));
}

void RealTimeFantasySports::loadAvailablePlayers(std::size_t pool) {
    const QString address = _session.address("available-players", conference(pool).id);
    _load.send(makeStep(address, PLAYERS_FAILED, rtfs::parseAvailablePlayersXML, [this, pool](const auto& rows) {
        rtfs::applyAvailablePlayers(league(), rows, conference(pool), _index);
        // With two conferences, pool 0 goes on to pool 1 (1 < 2) and pool 1 ends the step (2 < 2
        // fails). With none, pool 0 makes the single request, for an empty conference.
        if (pool + 1 < _index.conferences().size())
            return loadAvailablePlayers(pool + 1);
        finishStep();
        loadRosters(0);
    }));
}

void RealTimeFantasySports::loadRosters(std::size_t pool) {
    const QString address = _session.address("rosters", conference(pool).id);
    _load.send(makeStep(address, ROSTERS_FAILED, rtfs::parseRostersXML, [this, pool](const auto& rosters) {
        const rtfs::RosterSizes sizes = rtfs::applyRosters(league(), rosters, conference(pool), _index);
        if (pool + 1 < _index.conferences().size())
            return loadRosters(pool + 1);
        CommonModules::ForceFantasyPointWinCriteria();
        finishStep();
        loadDraft(sizes);
    }));
}

template <class Handler>
RetryingRequest::Step RealTimeFantasySports::makeDraftStep(int error, Handler handler) {
    // Only an answer that parses replaces the kept draft data, so an unreadable one leaves the
    // last good copy in place.
    const auto parseAndKeep = [this](const QByteArray& answer) {
        std::optional<rtfs::Draft> draft = rtfs::parseDraftXML(answer);
        if (draft)
            setDraftData(_session.withoutSecrets(QString::fromUtf8(answer)));
        return draft;
    };
    return makeStep(_session.address("draft", _index.myTeamConferenceId()), error, parseAndKeep, handler);
}

void RealTimeFantasySports::loadDraft(rtfs::RosterSizes sizes) {
    _load.send(makeDraftStep(DRAFT_FAILED, [this, sizes](const rtfs::Draft& draft) {
        rtfs::LoadedDraft loaded = rtfs::applyDraft(league(), draft, _index, sizes);
        // Kept for `rereadDraft`, which uses it to name the team of any pick that the answer does
        // not list.
        _draftOrder = std::move(loaded.order);
        setNewPicks(std::move(loaded.board));
        finishStep();
        completeLoad();
    }));
}

/// A site that cannot be reached and one that answers nonsense are counted and reported apart.
void RealTimeFantasySports::rereadDraft() {
    RetryingRequest::Step step = makeDraftStep(SITE_UNREACHABLE, [this](const rtfs::Draft& draft) {
        setNewPicks(rtfs::readBoard(league(), draft, _index, _draftOrder));
        completeLoad();
    });
    // The counter lives in the closure, so each re-read starts at 0. Unreadable answers are resent
    // 21 times and the 22nd gives up with DRAFT_FAILED. Returning true marks the failure as
    // handled here; other failures return false and use the step's own retries.
    step.intercept = [this, unreadable = 0](const RetryingRequest::Failure& failure) mutable {
        if (!failure.isUnreadable())
            return false;
        if (++unreadable > RETRIES)
            giveUp(DRAFT_FAILED);
        else
            _load.resend(pace::RTFS_LOAD_STEP_RETRY_GAP);
        return true;
    };
    _load.send(std::move(step));
}

/// An empty one in a league without conferences.
rtfs::Conference RealTimeFantasySports::conference(std::size_t pool) const {
    return pool < _index.conferences().size() ? _index.conferences()[pool] : rtfs::Conference();
}

} // namespace tessellor
