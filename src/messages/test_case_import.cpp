#include "messages/test_case_import.h"

#include "league/services/event_log.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "messages/safe_form.h"
#include "messages/test_port.h"
#include "platform/coerce.h"
#include "platform/desktop.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "server/account_profile.h"

namespace tessellor {
namespace {

/// The error never quotes the document, which in older versions holds passwords.
void showParseError(const QString& reason) {
    Global::utility().showAlert("Error parsing JSON Data : " + reason);
}

std::optional<Json> readDocument(QByteArray bytes) {
    if (TestPort::instance().mode() == TestPort::SERVER_MODE) {
        if (const auto inflated = zlibUncompress(bytes))
            bytes = *inflated;
        else
            Global::utility().showAlert("There was an error decompressing the data.");
    }
    JsonError error;
    std::optional<Json> document = parseJson(bytes, &error);
    if (!document)
        showParseError(error.text());
    return document;
}

QString userIDOf(const Json& document, double version) {
    const Json& credentials = member(document, "CREDENTIALS");
    if (version >= 1.5 || (version == 1.4 && !credentials.is_null()))
        return Global::decodeCredentials(toText(credentials)).user.section(':', 0, 0);
    return toText(member(document, "USERID"));
}

} // namespace

void TestCaseImport::retrieveBasicData() {
    retrieve(&TestCaseImport::loadBasicData);
}

void TestCaseImport::retrieveLeagueData() {
    retrieve(&TestCaseImport::loadLeagueData);
}

void TestCaseImport::retrieve(void (TestCaseImport::*load)(const QByteArray&)) {
    Desktop::instance().chooseFileToOpen({}, [this, load](const std::optional<QString>& path) {
        if (!path)
            return;
        if (const auto bytes = readFile(*path))
            (this->*load)(*bytes);
        else
            Global::utility().showAlert("The file could not be read.");
    });
}

void TestCaseImport::loadBasicData(const QByteArray& bytes) {
    _basic = {};
    _league.accountNum.clear();
    _league.UserLeague.reset();
    const std::optional<Json> document = readDocument(bytes);
    if (!document)
        return;

    const auto text = [&](const char* key) { return toText(member(*document, key)); };
    _basic = {
        .Version = toNumber(member(*document, "TESTPORT_VERSION"), 1),
        .ErrorVersion = text("CLIENT_VERSION"),
        .Environment = text("ENVIRONMENT"),
        .UserEmail = text("USER_EMAIL"),
        .UserComments = text("USER_COMMENTS"),
        .ErrorMsgDesc = text("ERROR_MSG_DESC"),
        .ErrorMsgAction = text("ERROR_MSG_ACTION"),
        .os = text("OS"),
        .browser = text("BROWSER"),
        .flashVersion = text("FLASH_VERSION"),
        .cbsCredentials = safeCredentials(text("CBS_CREDENTIALS")),
        .espnCredentials = safeCredentials(text("ESPN_CREDENTIALS")),
        .mflCredentials = safeCredentials(text("MFL_CREDENTIALS")),
        .yahooCredentials = safeCredentials(text("YAHOO_CREDENTIALS")),
        .customerFeedbackDebugData = text("ASK_THE_EXPERT_DEBUG_DATA"),
    };
    const QString userID = userIDOf(*document, _basic.Version);
    _sender = {userID, Global::encodeCredentials(userID, {}), text("SUBSCRIPTION_TYPE"),
               member(*document, "ATTACHED_FILELIST")};
}

void TestCaseImport::loadLeagueData(const QByteArray& bytes) {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    league.clear();
    EventLog::instance().clear();
    _league = {};
    const std::optional<Json> document = readDocument(bytes);
    if (!document)
        return;

    const auto text = [&](const char* key) { return toText(member(*document, key)); };
    _league.UserTeam = text("TEAM");
    _league.projectionBlendingCSV = text("PROJECTION_BLENDING_CSV");
    for (const auto& [key, table] : members(*document)) {
        if (key.ends_with("_CSV") && key != "PROJECTION_BLENDING_CSV")
            _league.sourceTables[QString::fromStdString(key)] = toText(table);
    }
    EventLog::instance().setText(text("EVENT_LOG"));

    // Only the slot's site tells which fields of the account string are secret, so without a slot just the first stays.
    _league.accountNum = text("ACCOUNTNUM").section(':', 0, 0);
    if (std::optional<League> slot = League::Import(text("LEAGUE"))) {
        _league.UserLeague = std::make_shared<League>(safeLeague(*slot));
        AccountProfile::setSelectedLeague(_league.UserLeague);
        slot->accountNum = text("ACCOUNTNUM");
        _league.accountNum = safeLeague(*slot).accountNum;
    }
    try {
        if (const QString setup = text("LEAGUE_CONFIG"); !setup.isEmpty())
            league.Import(setup, _basic.Version);
    } catch (const std::exception&) {
        showParseError("the league set-up is not a JSON object");
    }
}

} // namespace tessellor
