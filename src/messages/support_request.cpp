#include "messages/support_request.h"

#include "league/calendar/nfl_week.h"
#include "league/results/projections.h"
#include "league/services/event_log.h"
#include "league/services/global.h"
#include "league/services/themes.h"
#include "league/setup/league_configuration.h"
#include "messages/safe_form.h"
#include "messages/test_port.h"
#include "platform/device.h"
#include "platform/encoding.h"
#include "platform/json.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "server/account_profile.h"

#include <algorithm>
#include <cmath>

namespace tessellor {
namespace {

constexpr size_t TABLE_PLAYERS = 100;

Json orNull(const std::optional<QString>& text) {
    return text ? Json(*text) : Json();
}

Json fileList(const std::vector<AttachedFile>& files) {
    Json list;
    for (const AttachedFile& file : files)
        list.push_back({{"name", file.name}, {"data", toBase64(file.content)}});
    return list;
}

/// The phone and tablet look always counts as production.
const char* environment() {
    const QString& testHost = Settings::instance().text("support/testServer");
    const bool usesTestServer = !testHost.isEmpty() && Global::SERVER_URL().contains(testHost);
    return usesTestServer && AccountProfile::theme() != Themes::MOBILE_DEFAULT ? "QA" : "PROD";
}

QString accountCredentials() {
    const QString& typed = AccountProfile::qrwCredentials();
    return typed.isEmpty() ? Global::encodeCredentials(AccountProfile::userID(), {}) : safeCredentials(typed);
}

/// Does not add a record for a player who has none, as the store's own getter would.
double projectedPoints(const QString& playerID, int week) {
    Projections& projections = Projections::instance();
    return projections.find(playerID) ? projections.getPlayerFantasyPoints(playerID, week) : NaN;
}

std::vector<const Player*> bestPlayers() {
    std::vector<std::pair<double, const Player*>> ranked;
    for (const auto& [id, player] : LeagueConfiguration::instance().Players()) {
        const double total = projectedPoints(id, 0);
        ranked.emplace_back(std::isnan(total) ? -HUGE_VAL : total, &player);
    }
    std::ranges::stable_sort(ranked, std::greater(), [](const auto& entry) { return entry.first; });

    std::vector<const Player*> best(std::min(ranked.size(), TABLE_PLAYERS));
    std::ranges::transform(ranked.begin(), ranked.begin() + std::ssize(best), best.begin(),
                           [](const auto& entry) { return entry.second; });
    return best;
}

} // namespace

Json basicData(const SupportRequest& request) {
    const SiteSignIns& signIns = AccountProfile::signIns();
    return {
        {"CLIENT_VERSION", Global::CLIENT_VERSION()},
        {"ENVIRONMENT", environment()},
        {"USER_EMAIL", request.email},
        {"USER_COMMENTS", request.comment},
        {"ERROR_MSG_DESC", orNull(request.description)},
        {"ERROR_MSG_ACTION", orNull(request.action)},
        {"CREDENTIALS", accountCredentials()},
        {"SUBSCRIPTION_TYPE", AccountProfile::subscriptionType()},
        {"TESTPORT_VERSION", TestPort::TESTPORT_VERSION},
        {"OS", Device::instance().operatingSystem()},
        {"FLASH_VERSION", Device::instance().runtimeVersion()},
        {"ATTACHED_FILELIST", fileList(request.files)},
        {"CBS_CREDENTIALS", safeCredentials(signIns.cbsCredentials)},
        {"ESPN_CREDENTIALS", safeCredentials(signIns.espnCredentials)},
        {"MFL_CREDENTIALS", safeCredentials(signIns.mflCredentials)},
        {"YAHOO_CREDENTIALS", request.yahooCredentials ? Json(safeCredentials(*request.yahooCredentials)) : Json()},
        {"ASK_THE_EXPERT_DEBUG_DATA", orNull(request.debugData)},
    };
}

Json leagueData() {
    Json document = Json::object();
    if (!AccountProfile::selectedLeague())
        return document;

    LeagueConfiguration& league = LeagueConfiguration::instance();
    const League slot = safeLeague(*AccountProfile::selectedLeague());
    try {
        document["ACCOUNTNUM"] = slot.accountNum;
        if (const Team* team = league.getTeam(league.myTeamID()))
            document["TEAM"] = team->name;
        document["LEAGUE"] = slot.Export();
        document["LEAGUE_CONFIG"] = league.Export();
        document["PROJECTION_BLENDING_CSV"] = projectedPointsTable();
        document["EVENT_LOG"] = EventLog::instance().text();
    } catch (const std::exception&) {
        // A broken league is what the request is about: it goes out with as much as could be written.
    }
    return document;
}

QString projectedPointsTable() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const int firstWeek = adviceWeek();

    QString table = "PlayerID,Name,Position,Team,Total";
    for (int week = firstWeek; week <= league.lastWeek(); ++week)
        table += ",Week" + QString::number(week);

    for (const Player* player : bestPlayers()) {
        QStringList fields = {player->playerID, player->name, league.getPositionName(player->positionID),
                              player->nflTeam, numberToFixed(projectedPoints(player->playerID, 0), 1)};
        for (int week = firstWeek; week <= league.lastWeek(); ++week)
            fields.append(numberToFixed(projectedPoints(player->playerID, week), 1));
        table += "\r\n" + fields.replaceInStrings(",", "").join(',') + ',';
    }
    return table;
}

QString noticeMail(const SupportRequest& request) {
    const auto escaped = [](const std::optional<QString>& text) { return text.value_or("null").toHtmlEscaped(); };
    return "Hi " + escaped(Settings::instance().text("support/contactName")) + ',' +
           "<br/><br/> Please find customer issue details below : <br/><br/><b>Error ID : </b>" +
           escaped(request.code) + "<br/><b>Timestamp : </b>" + QString::number(Global::currentTime()) +
           "<br/><b> User Email : </b>" + escaped(request.email) + "<br/><b> User Comments : </b>" +
           escaped(request.comment) + "<br/> <b>Error message description :</b> " + escaped(request.description) +
           "<br/> <b>Error message Action :</b> " + escaped(request.action) + "<br/><br/> Regards,<br/>Quarrow.";
}

} // namespace tessellor
