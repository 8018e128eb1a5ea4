#pragma once

#include "league/services/global_source.h"
#include "server/account_profile.h"
#include "server/server.h"
#include "server/server_synchronization.h"

namespace tessellor {

/// Lets `Global` reach the server for as long as it lives.
class RemoteGlobalSource : public GlobalSource {
public:
    RemoteGlobalSource();
    ~RemoteGlobalSource() override;

    void getServerTime(Handler handler) override;
    void getEnvironmentData(Handler handler) override;
    void retrieveSportInfo(const QString& sport, const QString& document, Handler handler) override;

private:
    ServerCall _time;
    ServerCall _environment;
    ServerCall _sportInfo;
};

/// The single instances of this library, in the order in which they are made. It needs a `LeagueModel`.
struct ServerServices {
    Server server;
    RemoteGlobalSource globalSource;
    AccountProfile account;
    Functions::ServerSynchronization synchronization;
};

} // namespace tessellor
