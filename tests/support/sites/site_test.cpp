/*
 * Drives a site client's load against the local server on the scheduler's clock, and gathers what
 * a run has reported or written to disk. A full load goes through startOpening, which selects the
 * slot, and then finishLoad. The client is looked up from the selected slot each time, so
 * finishLoad and readDraft need a slot to be selected first.
 */
#include "support/sites/site_test.h"

#include "league/calendar/nfl_week.h"

#include <QDirIterator>
#include <QFile>

namespace tessellor {

QString everythingDisclosed(const RecordingUtility& utility, const TestPlatform& platform) {
    QStringList texts = utility.trace + QStringList{utility.log};
    for (const auto* reports : {&utility.errors, &utility.warnings, &utility.infos}) {
        for (const RecordingUtility::Report& report : *reports)
            texts << report.params << report.params2 << report.attachments << report.link;
    }
    for (QDirIterator files(platform.home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(file.readAll());
    }
    return texts.join('\n');
}

SiteWorld::SiteWorld(const local::LocalServerOptions& options) : ServerWorld(options) {
    loadGlobals();
    signIn();
    // Clearing comes last, so that a test's request counts and messages leave out those of the
    // sign-in.
    platform.router.clearRequests();
    utility.forget();
}

std::vector<LeaguePtr> SiteWorld::slotsOf(const QString& provider) {
    std::vector<LeaguePtr> found = AccountProfile::leagues();
    // Erasing from the local vector leaves the account's own list whole and keeps the order.
    std::erase_if(found, [&](const LeaguePtr& slot) { return slot->provider != provider; });
    return found;
}

void SiteWorld::startOpening(const LeaguePtr& slot) {
    AccountProfile::setSelectedLeague(slot);
    // Loads still running for an earlier slot are cancelled before the league is emptied for the
    // new one.
    siteClients.cancelAll();
    league.clear();
    league.setNflWeek(calculateNflWeek());
    league.setLeagueProvider(slot->provider);
    selectedClient().clear();
    selectedClient().startLoad(*slot, LoadKind::Full);
}

bool SiteWorld::finishLoad() {
    const SiteClient& client = selectedClient();
    // A failed load ends the wait too, so false alone is no test failure; only a hang is.
    EXPECT_TRUE(platform.scheduler.runUntil([&] { return client.loadCompleted() || client.loadFailed(); }, 24h))
        << "the load hangs";
    return client.loadCompleted();
}

bool SiteWorld::open(const LeaguePtr& slot) {
    startOpening(slot);
    return finishLoad();
}

bool SiteWorld::readDraft() {
    selectedClient().startLoad(*AccountProfile::selectedLeague(), LoadKind::DraftOnly);
    return finishLoad();
}

SiteClient& SiteWorld::selectedClient() const {
    SiteClient* client = siteClients.client(AccountProfile::selectedLeague()->provider);
    Q_ASSERT(client);
    return *client;
}

} // namespace tessellor
