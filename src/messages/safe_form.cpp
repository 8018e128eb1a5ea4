#include "messages/safe_form.h"

#include "league/services/global.h"
#include "league/setup/enumerations.h"

namespace tessellor {
namespace {

/// Where a site's account string keeps its secrets, counted from 0.
struct SecretFields {
    int session = -1;
    int credentials = -1;
    int password = -1; ///< In the clear, and running to the end, as it may hold the separator.
};

SecretFields secretFieldsOf(const League& slot) {
    const bool isEspn = slot.provider == LeagueProvider::ESPNSS;
    if (slot.provider == LeagueProvider::CBS || (isEspn && slot.isMockDraft()))
        return {.session = 2, .credentials = 3};
    if (isEspn)
        return {.session = 1, .credentials = 2};
    if (slot.provider == LeagueProvider::MY_FANTASY_LEAGUE)
        return {.credentials = 2};
    if (slot.provider == LeagueProvider::RTFSPORTS)
        return {.password = 3};
    return {};
}

} // namespace

QString safeCredentials(const QString& credentials) {
    return credentials.isEmpty() ? credentials
                                 : Global::encodeCredentials(Global::decodeCredentials(credentials).user, {});
}

League safeLeague(League slot) {
    const SecretFields secrets = secretFieldsOf(slot);
    QStringList fields = slot.accountNum.split(':');
    for (int i = 0; i < fields.size(); ++i) {
        if (i == secrets.password)
            fields.resize(i + 1);
        if (i == secrets.session || i == secrets.password)
            fields[i].clear();
        else if (i == secrets.credentials)
            fields[i] = safeCredentials(fields[i]);
    }
    slot.accountNum = fields.join(':');
    return slot;
}

} // namespace tessellor
