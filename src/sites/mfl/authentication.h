#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "sites/retrying_request.h"
#include "sites/site_authentication.h"

#include <QString>

namespace tessellor {

/// Signs in to MyFantasyLeague. What a success leaves behind is the site's cookie in the `HttpClient`, on which the
/// senders rely, and the credentials in the account.
class MyFantasyLeagueAuthentication final : public SiteAuthentication,
                                            public SingleInstance<MyFantasyLeagueAuthentication> {
public:
    static constexpr auto moduleID = "MFLAPIAuthentication";

    MyFantasyLeagueAuthentication();

    /// Takes the place of a sign-in that is running.
    void login(const QString& user, const QString& password);
    void clear() override;
    int RetryCount() const override { return _request.retryCount(); }

private:
    void signIn(const QString& credentials, const QString& cookieValue);

    RetryingRequest _request;
    Subscription _signOff; ///< An answer that comes after it must not give the next account these credentials.
};

} // namespace tessellor
