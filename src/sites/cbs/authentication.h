#pragma once

#include "platform/http.h"
#include "platform/single_instance.h"
#include "platform/timer.h"
#include "sites/gateway/sign_in.h"

#include <QString>

#include <vector>

namespace tessellor {

namespace gateway {
struct Error;
}

/// Signs the user in to CBS. The site can be very slow, so an attempt that takes too long is repeated but not given up:
/// the first answer to any attempt counts.
class CBSSSAuthentication : public gateway::SignIn, public SingleInstance<CBSSSAuthentication> {
public:
    static constexpr auto moduleID = "CBSAuthentication";
    /// The league ID of a sign-in that is for no league in particular.
    static constexpr auto NO_LEAGUE = "0";
    /// Where a CBS slot's account string holds what.
    enum AccountField { LEAGUE_ID, TEAM_NUMBER, SESSION, CREDENTIALS };

    void clear() override;
    /// In place of any sign-in under way. Only the first 12 characters of the password count. `dbLeagueID` is 0 outside
    /// a slot.
    void loginCBS(const QString& user, const QString& password, const QString& leagueID, int dbLeagueID);

    void getUserCredentials() override;
    int RetryCount() const override { return _retryCount; }
    int sessionField(const League&) const override { return SESSION; }

private:
    QString accountCredentials() const override;
    void login(const Credentials& credentials, const League& slot) override;

    void attempt();
    void onResponse(const HttpResponse& response, bool isLatest);
    void onSession(const QString& session);
    void onError(const gateway::Error& error);
    void onForcedTimeOut();
    void repeat(int& count, int limit, int errorNumber);
    void giveUp(int errorNumber, const QStringList& params = {});
    void stop();

    QString _leagueID;
    int _dbLeagueID = 0;
    /// Repeats after transport failures and after the gateway's own time-outs.
    int _retryCount = 0;
    int _forcedRetryCount = 0;
    std::vector<HttpCall> _attempts;
    /// The forced time-out of the latest attempt.
    Timer _patience;
    Timer _gap;
};

} // namespace tessellor
