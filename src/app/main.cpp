/*
 * Reads the command line and the settings, then runs the app until its event loop ends; a
 * `SettingsError` becomes a line on stderr and a failing exit code.
 */
#include "app/window/pelmark_mobile.h"
#include "platform/settings.h"
#include "ui/shell/window/app_window.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdlib>

int main(int argc, char* argv[]) {
    using namespace tessellor;

    AppWindow::prepare();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Tessellor: Mobile, a fantasy-football assistant.");
    parser.addHelpOption();
    parser.addOptions({
        {"settings", "The settings file; by default the one in the user's configuration folder.", "FILE"},
        {"pacing", "\"standard\" or \"quick\", in place of the file's.", "PACING"},
    });
    // Ends the process itself after `--help` or an unknown option.
    parser.process(application);

    try {
        SettingValues settings = loadSettings(parser.value("settings"));
        // Checked first, since an absent option's empty value would overwrite the file's.
        if (parser.isSet("pacing"))
            settings["pacing"] = parser.value("pacing");
        // Declared after `application`, so its windows are gone before Qt's application object is.
        const PelmarkMobile app(settings);
        return QGuiApplication::exec();
    } catch (const SettingsError& error) {
        QTextStream(stderr) << "tessellor: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
