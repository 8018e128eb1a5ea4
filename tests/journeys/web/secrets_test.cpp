/*
 * Searches everything the app leaves behind for the passwords, sessions and keys it used. The
 * journey loads a league from each of five providers, makes each load fail and sends the error to
 * support, since that is when the app writes and sends the most. Afterwards the secrets are
 * gathered from the constants, the Yahoo grants and the recorded requests. Each is then sought, in
 * several encodings, in files, messages, the event log, mails, support requests and the captured
 * output.
 */
#include "league/services/event_log.h"
#include "league/services/global.h"
#include "local_server/application/database.h"
#include "local_server/gateway/cbs_stand_in.h"
#include "local_server/gateway/espn_stand_in.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "local_server/rtfs/rtfs_stand_in.h"
#include "local_server/yahoo/yahoo_stand_in.h"
#include "platform/device.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "startup/start_up.h"
#include "support/journeys/journey.h"
#include "ui/dialogs/msg.h"
#include "ui/shell/home_view.h"

#include <QDirIterator>

#include <set>

namespace tessellor {
namespace {

// The search looks for substrings and ignores case, so a password must be nothing that could turn
// up in ordinary text.
constexpr auto ACCOUNT_PASSWORD = "Zq7-account-password";
constexpr auto YAHOO_PASSWORD = "Zq7-yahoo-password";

/// As it is, as in an address, and as it looks inside Base64 at each of the three offsets that it can have there.
QStringList disguisesOf(const QString& secret) {
    QStringList disguises = {secret, percentEncoded(secret)};
    for (const int offset : {0, 1, 2}) {
        const QByteArray bytes = QByteArray(offset, ' ') + secret.toUtf8();
        // Skips the characters that also hold bits of the bytes before the secret: none, two or
        // three for the offsets 0, 1 and 2. The length below likewise leaves out a last character
        // shared with whatever follows. For "hail-mary" at offset 1, ten bytes fill 13 characters,
        // of which 11 depend on the secret alone.
        const qsizetype first = (offset * 8 + 5) / 6;
        disguises.append(toBase64(bytes).sliced(first, bytes.size() * 8 / 6 - first));
    }
    return disguises;
}

/// Some site texts are shown in lower case.
bool discloses(const QString& text, const QString& secret) {
    return std::ranges::any_of(disguisesOf(secret),
                               [&](const QString& disguise) { return text.contains(disguise, Qt::CaseInsensitive); });
}

class SecretsJourney : public WebJourney {
protected:
    SecretsJourney() : WebJourney({.size = SampleSize::Small, .password = ACCOUNT_PASSWORD, .passwordRounds = 1}) {
        // Collects the text of each message from here on, since a message that has been closed can
        // no longer be read from the screen.
        QObject::connect(&Msg::instance(), &Msg::shown,
                         [this] { _messages += Msg::instance().description() + Msg::instance().action(); });
    }

    /// Loads the selected league again while the site hangs up on these requests, and reports the error to support.
    void failAndAskForSupport(const QByteArray& requests) {
        // Earlier failures have already left errors behind, so the wait is for one more than there
        // were before.
        const qsizetype errors = errorsShown().size();
        router().script({.fault = local::Fault::HangUp, .matching = requests, .times = local::Script::ALWAYS});
        homeView().restartSeasonCalculator();
        waitUntil("the load to fail", [&] { return errorsShown().size() > errors && !StartUp::runningCalculations(); });
        // The request to support has to get through, so the fault ends before the form is sent.
        router().clearScripts();

        tap("askSupport");
        type("ticketDetails", "It stopped");
        // The dialog asks for a login only in some cases. Where it does, a password is typed in,
        // which then must not turn up anywhere either.
        if (isShown("errorDialog/userName")) {
            type("errorDialog/userName", "demo");
            type("errorDialog/password", YAHOO_PASSWORD);
        }
        tap("submitTicket");
        waitForText("submitted successfully");
        tap("alertBox/ok");
    }

    /// The passwords, and every session, token and key that the app has sent to a peer.
    std::set<QString> secrets() {
        std::set<QString> found = {ACCOUNT_PASSWORD,
                                   YAHOO_PASSWORD,
                                   local::CbsStandIn::PASSWORD,
                                   local::EspnStandIn::PASSWORD,
                                   local::MflStandIn::PASSWORD,
                                   local::RtfsStandIn::PASSWORD};
        for (const auto& grant : server().site<local::YahooStandIn>().validGrants())
            found.insert({grant.verifier, grant.token, grant.secret});
        for (const local::Request& request : router().requests()) {
            // A request without one of these keys adds an empty string, which is removed at the
            // end.
            for (const char* key : {"s", "c", "APIKEY", "SESSIONID"})
                found.insert(request.query(key).value_or(QString()));
            for (const QByteArray& cookie : headerValue(request.headers, "Cookie").split(';'))
                found.insert(QString(cookie).section('=', 1));
        }
        // An empty string is contained in every text and would count as disclosed everywhere, and
        // the word "null" is no secret.
        std::erase_if(found, [](const QString& secret) { return secret.isEmpty() || secret == u"null"; });
        return found;
    }

    /// By where it was found.
    std::map<QString, QString> everythingWritten() {
        std::map<QString, QString> written = {{"messages", _messages}, {"event log", EventLog::instance().text()}};
        // Starts one level above the data folder, so that files written beside it are searched
        // too.
        const QString home = QFileInfo(Device::instance().dataFolder()).path();
        for (QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            written[path] = QString::fromUtf8(readFile(path).value());
        }
        for (const local::SupportRequest& request : server().database().supportRequests())
            written["request " + request.code] += request.basicData + request.leagueData;
        for (const local::Mail& mail : server().database().mails())
            written["mails"] += mail.body;
        return written;
    }

private:
    QString _messages;
};

TEST(SecretSearch, SeesThroughBase64) {
    // Each further letter moves the password on by one byte, so the three names put it at each of
    // the three Base64 offsets. The second check shows that the search does not simply find
    // everything.
    for (const QString user : {"a", "ab", "abc"}) {
        EXPECT_TRUE(discloses(Global::encodeCredentials(user, "hail-mary"), "hail-mary"));
        EXPECT_FALSE(discloses(Global::encodeCredentials(user, ""), "hail-mary"));
    }
}

TEST_F(SecretsJourney, NoneReachesAFileTheOutputAMessageOrSupport) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // Ends both captures and returns what they held, so it may run only once: either after the
    // journey or when it breaks off.
    const auto endCapture = [] {
        return QString::fromStdString(testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr());
    };
    try {
        openLeague(LeagueProvider::CBS);
        failAndAskForSupport("r=ldata");
        openLeague(LeagueProvider::ESPNSS);
        failAndAskForSupport("r=ldata");
        openLeague(LeagueProvider::RTFSPORTS);
        failAndAskForSupport("SESSIONID=");

        back();
        // Signs in to this provider again through the form, so that its password passes through
        // the app before the league is loaded.
        tap("btnLogins");
        tap("panelMyFantasyLeague/change");
        tap("credentialsForm/submit");
        waitUntilGone("credentialsForm");
        back();
        openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
        failAndAskForSupport("TYPE=rosters");

        tapSlot(LeagueProvider::YSS);
        openYahooSignIn();
        agreeAtYahoo();
        closeSetupPopup();
        waitForLeague();
        failAndAskForSupport("/settings");
    } catch (const DriverError&) {
        // The output must be released before the error travels on, or the report of the failure
        // would be swallowed with it.
        endCapture();
        throw;
    }

    std::map<QString, QString> written = everythingWritten();
    written["output"] = endCapture();
    // One request for each of the five failed loads. If one were missing, the search would pass
    // without having looked at it.
    EXPECT_EQ(server().database().supportRequests().size(), 5U);
    // At most six secrets come from constants, so at least nine must have been found in the grants
    // and requests. This keeps the loop below from passing because the gathering found too little.
    EXPECT_GE(secrets().size(), 15U);
    for (const QString& secret : secrets()) {
        for (const auto& [place, text] : written)
            EXPECT_FALSE(discloses(text, secret)) << secret.toStdString() << " is in " << place.toStdString();
    }
}

} // namespace
} // namespace tessellor
