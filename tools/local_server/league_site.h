#pragma once

#include "local_server/sample/draft.h"
#include "local_server/sample/league.h"
#include "local_server/site_stand_in.h"

#include <QString>

namespace tessellor::local {

/// A site with its own copies of the two sample leagues: the one in season, and the one in the middle of its draft.
class LeagueSite : public SiteStandIn {
public:
    SampleLeague& league() { return _league; }
    const SampleLeague& league() const { return _league; }
    SampleDraft& draft() { return _draft; }
    const SampleDraft& draft() const { return _draft; }

protected:
    /// The IDs are those under which the site knows the two.
    LeagueSite(const SampleWorld& world, QString seasonLeagueID, QString draftLeagueID);

    const SampleWorld& world() const { return _world; }
    const SampleSeason& season() const { return _world.season(); }

    /// The league that a request asks for; null for any other ID. The draft goes on whenever somebody looks at it.
    SampleLeague* visitLeague(const QString& leagueID);
    /// One of the two, as it stands.
    const SampleLeague& leagueWithID(const QString& leagueID) const;
    SampleAccountSlot sampleSlot(const QString& siteCode, const QString& leagueID, const QString& accountNum) const;

    /// For a request that the app should never make.
    static Answer badRequest();

private:
    const SampleWorld& _world;
    QString _seasonLeagueID;
    QString _draftLeagueID;
    SampleLeague _league;
    SampleDraft _draft;
};

} // namespace tessellor::local
