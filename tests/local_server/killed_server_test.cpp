#include "league/league_model.h"
#include "platform/platform.h"
#include "server/server_services.h"
#include "support/league/recording_utility.h"
#include "support/platform/event_loop.h"
#include "support/server/sample_session.h"
#include "support/server/server_process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

namespace tessellor {
namespace {

/// The real client, facing a server process that dies while it saves a league's set-up.
class KilledServer : public testing::Test {
protected:
    KilledServer() { connect(); }

    void connect() {
        platform.settings.set(process.settings());
        signInToSampleAccount({}, [](const auto& done) { return runEventLoopUntil(done); });
    }

    /// Too long for the database's cache, so that it is written to the file in several goes.
    static QString document(QChar filling, int megabytes) { return '"' + QString(megabytes << 20, filling) + '"'; }
    static int leagueId() { return AccountProfile::getLeague(0)->leagueId; }

    /// Spins, since the moment can be over within a millisecond. False if the save ended before it was seen.
    bool saveUntil(const QString& text, const std::function<bool()>& isMoment) {
        const ServerCall save = services.server.saveLeagueSetup(leagueId(), text);
        while (save.isPending() && !isMoment())
            QCoreApplication::processEvents();
        return save.isPending();
    }

    QString stored() {
        QString text;
        const ServerCall read = services.server.retrieveLeagueSetup(
            leagueId(), [&](const ReturnValue& answer) { text = answer.object.toText(); });
        EXPECT_TRUE(runEventLoopUntil([&] { return !read.isPending(); }));
        return text;
    }

    ServerProcess process;
    QTemporaryDir home;
    Platform platform{{{"pacing", "quick"}}, home.path()};
    RecordingUtility utility;
    LeagueModel model{utility};
    ServerServices services;
};

TEST_F(KilledServer, LeavesTheOldDocumentOrTheNew) {
    QString before = document('a', 3);
    saveUntil(before, [] { return false; });

    const QString journal = process.databasePath() + "-journal";
    qint64 sizeBefore = 0;
    const std::function<bool()> moments[] = {
        [&] { return QFile::exists(journal); },                                // The save has begun,
        [&] { return QFileInfo(process.databasePath()).size() > sizeBefore; }, // it has reached the file,
        [] { return false; },                                                  // and it has been confirmed.
    };
    int interrupted = 0;
    for (int round = 1; const auto& moment : moments) {
        SCOPED_TRACE(round);
        const QString after = document(QChar('a' + round), 3 + 3 * round);
        sizeBefore = QFileInfo(process.databasePath()).size();
        const bool isUnconfirmed = saveUntil(after, moment);
        process.kill();
        interrupted += QFile::exists(journal) ? 1 : 0;

        process.start();
        connect();
        const QString found = stored();
        EXPECT_TRUE(found == after || (isUnconfirmed && found == before)) << found.size() << " characters";
        before = found;
        ++round;
    }
    RecordProperty("killedInMidSave", interrupted);
}

} // namespace
} // namespace tessellor
