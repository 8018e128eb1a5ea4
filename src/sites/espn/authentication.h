#pragma once

#include "platform/http.h"
#include "platform/json_fwd.h"
#include "platform/single_instance.h"
#include "platform/timer.h"
#include "sites/gateway/sign_in.h"

#include <QString>

#include <vector>

namespace tessellor {

namespace gateway {
struct Error;
}

namespace espn {

/// One of the user's leagues on the site.
struct ListedLeague {
    QString leagueId;
    QString league;
    QString team; ///< The name of the user's.
};

/// Those that the last sign-in brought, which the account remembers.
std::vector<ListedLeague> storedLeagues();

} // namespace espn

/// Signs the user in to ESPN. With the session comes the list of his leagues.
class espnAuthenitication : public gateway::SignIn, public SingleInstance<espnAuthenitication> {
public:
    static constexpr auto moduleID = "EspnAuthentication";
    /// Where a slot's account string holds what. That of a mock-draft room has a team number after the room's ID.
    enum AccountField { LEAGUE_ID, SESSION, CREDENTIALS };
    enum RoomAccountField { ROOM_ID, ROOM_TEAM, ROOM_SESSION, ROOM_CREDENTIALS };

    void clear() override;
    /// In place of any sign-in under way. `dbLeagueID` is 0 outside a slot.
    void loginESPN(const QString& user, const QString& password, int dbLeagueID);

    void getUserCredentials() override;
    int RetryCount() const override { return _retryCount; }
    int sessionField(const League& slot) const override;

private:
    QString accountCredentials() const override;
    void login(const Credentials& credentials, const League& slot) override;

    void attempt();
    void onResponse(const HttpResponse& response);
    void onSession(const QString& session, const OrderedJson& leagueList);
    void onError(const gateway::Error& error);
    void repeat(const QString& reason);
    void giveUp(int errorNumber, const QString& reason);

    int _dbLeagueID = 0;
    int _retryCount = 0;
    HttpCall _attempt;
    Timer _gap;
};

} // namespace tessellor
