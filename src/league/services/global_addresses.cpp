#include "league/services/global.h"
#include "platform/settings.h"

namespace tessellor {

namespace {

QString on(const QString& hostKey, const QString& path) {
    return Settings::instance().address(hostKey) + path;
}

QString onWeb(const QString& path) {
    return on("hosts/web", path);
}

} // namespace

QString Global::SERVER_URL() {
    return IMAGE_URL() + "messagebroker/amf";
}

QString Global::IMAGE_URL() {
    return on("hosts/application", "/vurazevOvuvizOver/");
}

QString Global::YAHOO_API_URL_GENERATOR_URL() {
    return onWeb("/YahooOAuthFiles/yahoogetdata.php");
}

QString Global::YAHOO_AUTH_FILES_URL() {
    return onWeb("/YahooOAuthFiles/YahooFantasyAuth.php");
}

QString Global::ROBOT_URL() {
    return on("hosts/gateway", "/");
}

QString Global::SUPPORT_URL() {
    return onWeb("/support");
}

QString Global::SUPPORT_PRIVACY_POLICY_URL() {
    return onWeb("/pages/29-qrw-privacy-policy-support");
}

QString Global::GENERAL_PRIVACY_POLICY_URL() {
    return onWeb("/pages/54-qrw-privacy-policy");
}

QString Global::LICENSE_URL() {
    return onWeb("/pages/31-license");
}

QString Global::VYR_URL() {
    return on("hosts/partners", "/providers/qrw.partners/vyr_player_list.json?") +
           QString::number(instance()._startTime);
}

QString Global::VYR_NFL_REPORT_URL() {
    return on("hosts/partners", "/providers/qrw.partners/index_vyr.php?");
}

QString Global::NFL_PROJECTION_ARCHIVE_URL() {
    return onWeb("/projections/NFL/");
}

QString Global::DFS_API_URL() {
    return on("hosts/dailyFantasy", "/");
}

QString Global::YAHOO_INTERFACE_WINDOWS() {
    return onWeb("/pages/support/general/226-yahoointerface");
}

QString Global::YAHOO_INTERFACE_MAC() {
    return onWeb("/pages/support/general/227-macyahoointerface");
}

QString Global::YAHOO_INTERFACE_LAUNCH_WINDOWS() {
    return YAHOO_INTERFACE_WINDOWS() + "#launch";
}

QString Global::YAHOO_INTERFACE_LAUNCH_MAC() {
    return YAHOO_INTERFACE_MAC() + "#launch";
}

QString Global::CUSTOMER_ISSUE_RECEIVE_EMAILID() {
    return Settings::instance().text("support/mailbox");
}

} // namespace tessellor
