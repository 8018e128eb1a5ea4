/*
 * Runs the tour from the command line: main reads the picture folder and the leg names, then hands
 * the chosen table entries to walk. There a leg runs on its own app, and a stray error or a QML
 * warning throws. The exception is caught outside the loop in main, so the first failed leg ends
 * the run with a failure code.
 */
#include "driver/app/app_driver.h"
#include "tour/legs.h"
#include "ui/shell/window/app_window.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>

namespace {

using namespace tessellor;

struct Leg {
    const char* name;
    void (*walk)(AppDriver&);
    /// The one error that the leg sets out to picture.
    const char* provokedError = "";
};

constexpr Leg LEGS[] = {
    {"account", tour::account}, {"guest", tour::guest},
    {"yahoo", tour::yahoo},     {"draft", tour::draft},
    {"team", tour::team},       {"season", tour::season},
    {"shell", tour::shell},     {"messages", tour::messages, "MFLAPI-004"},
    {"odds", tour::odds},
};

void walk(const Leg& leg) {
    QTextStream(stdout) << "Walking: " << leg.name << '\n';
    AppDriver app({.passwordRounds = 1});
    leg.walk(app);
    for (const QString& error : app.errorsShown()) {
        // The messages leg may show MFLAPI-004, while the same error in the draft leg throws.
        if (error != leg.provokedError)
            throw DriverError(QString("The error %1 was shown during the leg %2").arg(error, leg.name));
    }
    if (!app.qmlWarnings().isEmpty())
        throw DriverError(QString("QML warned during the leg ") + leg.name);
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt picks its platform while the application object is built, so this setup comes first.
    prepareOffscreenRun();
    AppWindow::prepare();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Taps through the app and saves pictures of it at phone and tablet size.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "Where the pictures go.");
    parser.addPositionalArgument("legs", "The legs to walk; all by default.", "[legs...]");
    parser.process(application);
    QStringList legs = parser.positionalArguments();
    // showHelp exits the process, so takeFirst below never meets an empty list.
    if (legs.isEmpty())
        parser.showHelp(EXIT_FAILURE);
    // Removing the folder leaves just the leg names: "out odds" walks odds, and "out" alone walks
    // them all.
    qputenv("TESSELLOR_PICTURES", legs.takeFirst().toLocal8Bit());

    try {
        for (const Leg& leg : LEGS) {
            if (legs.isEmpty() || legs.contains(leg.name))
                walk(leg);
        }
    } catch (const std::exception& error) {
        QTextStream(stderr) << "tessellor-tour: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
