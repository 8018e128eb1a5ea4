#include "local_server/http_host.h"
#include "platform/files.h"
#include "platform/settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

#include <malloc.h>

#include <limits>
#include <stdexcept>

namespace {

using namespace tessellor;
using namespace tessellor::local;

constexpr int EARLIEST_WEEK = -12;

struct Invocation {
    int port = HttpHost::ANY_PORT;
    QDir state;
    LocalServerOptions options;
};

[[noreturn]] void fail(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

int numberOption(const QCommandLineParser& parser, const QString& name, int lowest, int highest) {
    bool isNumber = false;
    const int number = parser.value(name).toInt(&isNumber);
    if (!isNumber || number < lowest || number > highest)
        fail(QString("--%1 takes a number from %2 to %3").arg(name).arg(lowest).arg(highest));
    return number;
}

Invocation readCommandLine(const QCoreApplication& application) {
    const LocalServerOptions defaults;
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Tessellor's application server and the league sites, on loopback.");
    parser.addHelpOption();
    parser.addOptions({
        {"port", "The port to listen on; any free one by default.", "N", "0"},
        {"state", "The folder of the database and of tessellor.ini, which points the app here.", "STATE",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"week", "The week of the sample season; 0 or less is before it.", "N", QString::number(defaults.week)},
        {"data", "A folder whose files replace the generated documents of the same name.", "DIR"},
        {"email", "The sample account's e-mail address.", "E", defaults.email},
        {"password", "The sample account's password.", "P", defaults.password},
    });
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        fail("unexpected argument " + parser.positionalArguments().constFirst());
    if (parser.isSet("data") && !QDir(parser.value("data")).exists())
        fail("there is no folder " + parser.value("data"));

    const QDir state(parser.value("state"));
    return {.port = numberOption(parser, "port", 0, std::numeric_limits<quint16>::max()),
            .state = state,
            .options = {.week = numberOption(parser, "week", EARLIEST_WEEK, SampleSeason::WEEKS),
                        .databasePath = state.filePath("tessellor.sqlite"),
                        .dataFolder = parser.value("data"),
                        .email = parser.value("email"),
                        .password = parser.value("password")}};
}

void printWelcome(const HostedLocalServer& local) {
    const auto column = [](const QString& text) { return text.leftJustified(24) + ' '; };
    const LocalServerOptions& options = local.server.options();
    QTextStream out(stdout);
    out << "Local server at " << local.host.address() << ", week " << options.week << " of the sample season\n\n"
        << "  " << column("Sign in to") << column("User") << column("Password") << "League ID\n"
        << "  " << column("Tessellor") << column(options.email) << options.password << '\n';
    for (const SampleSignIn& signIn : local.server.siteSignIns())
        out << "  " << column(signIn.site) << column(signIn.user) << column(signIn.password) << signIn.leagueID << '\n';
    out << Qt::endl;
}

int serve(const Invocation& invocation) {
    if (!invocation.state.mkpath("."))
        fail("cannot make the folder " + invocation.state.path());
    // Its connections are capped below the limit, so a higher one lets more callers in at once.
    HttpHost::raiseOpenFilesLimit();
    HostedLocalServer local(invocation.options, invocation.port);
    local.router.setRecording(false);
    printWelcome(local);

    // Last, and in one step: whoever waits for this file finds the server ready.
    const QString settingsPath = invocation.state.filePath("tessellor.ini");
    if (!writeFile(settingsPath, formatSettings(local.server.settings()).toUtf8()))
        fail("cannot write " + settingsPath);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    // Large answers come and go by the hundred: each is mapped and unmapped whole, so that what they took goes back to
    // the system once they are gone. The threshold would otherwise rise with the first one freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const QCoreApplication application(argc, argv);
    try {
        return serve(readCommandLine(application));
    } catch (const std::exception& error) {
        QTextStream(stderr) << "tessellor-local: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
