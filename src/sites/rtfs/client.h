#pragma once

#include "platform/single_instance.h"
#include "sites/retrying_request.h"
#include "sites/rtfs/draft.h"
#include "sites/rtfs/players.h"
#include "sites/rtfs/session.h"
#include "sites/rtfs/site_index.h"
#include "sites/site_client.h"

#include <QString>

#include <cstddef>

namespace tessellor {

/// The client of RealTimeFantasySports. A full load signs in and then runs a chain of requests, each answer written
/// into the league set-up before the next is asked for. Draft reads and the lineup sender go on with its session.
///
/// A slot's account string holds the league's ID, that of the user's team, his user name and his password.
class RealTimeFantasySports final : public SiteClient, public SingleInstance<RealTimeFantasySports> {
public:
    static constexpr auto moduleID = "RTFSAPI";

    RealTimeFantasySports();

    void startLoad(const League& slot, LoadKind kind) override;
    void cancel() override { _load.cancel(); }

    void retrieveRtfSportsLeague(const QString& accountNum, LoadKind kind);

    // The league of the last load.
    const rtfs::Session& session() const { return _session; }
    const rtfs::SiteIndex& index() const { return _index; }

private:
    struct Account {
        QString teamId;
        QString user;
        QString password;
    };

    /// A step that gives `handler` what `parse` makes of the answer, and reports `error` when its retries are spent.
    template <class Parse, class Handler>
    RetryingRequest::Step makeStep(const QString& address, int error, Parse parse, Handler handler);
    /// Each kind of request has retries of its own.
    void finishStep();
    void giveUp(int error);
    void refuseSignIn();

    // The chain, in order. `pool` counts the conferences, whose players are asked for one by one.
    void loadGuestAccess(const Account& account);
    void signIn(const Account& account, bool isOpen);
    void loadStandings(const QString& myTeamId);
    void loadRules();
    void loadFantasyScores();
    void loadAvailablePlayers(std::size_t pool);
    void loadRosters(std::size_t pool);
    void loadDraft(rtfs::RosterSizes sizes);

    void rereadDraft();
    template <class Handler>
    RetryingRequest::Step makeDraftStep(int error, Handler handler);
    rtfs::Conference conference(std::size_t pool) const;

    rtfs::Session _session;
    rtfs::SiteIndex _index;
    rtfs::DraftOrder _draftOrder;
    RetryingRequest _load;
};

} // namespace tessellor
