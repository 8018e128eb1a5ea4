/*
 * Offers the set-up document to the user as a compressed file. `offerSetupFile` prepares name and
 * content, then opens the file chooser, for a manual league only once an alert has been answered;
 * `write` turns the chosen path into the outcome that `onEnd` receives.
 */
#include "server/setup_file.h"

#include "league/calendar/timezones.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/desktop.h"
#include "platform/encoding.h"
#include "platform/files.h"

namespace tessellor {

namespace {

QString proposedFileName(const LeagueConfiguration& setup) {
    const Team* myTeam = setup.getTeam(setup.myTeamID());
    const QDateTime now = Timezones::instance().timezone().getCurrentDateTime(Global::currentTime());
    // Takes out characters that do not suit a file name: "10/3 9:05" would become "103_905".
    const QString date = Global::formatDate(now).remove('/').remove(':').replace(' ', '_');
    return safeFileName("LeagueSetup - " + setup.leagueName() + " - " + (myTeam ? myTeam->name : QString()) + " - " +
                        date + ".JSON");
}

SaveOutcome write(const std::optional<QString>& path, const QByteArray& content) {
    // No path means that no file was chosen, which is not a failure and brings no alert.
    if (!path)
        return SaveOutcome::Cancelled;
    if (writeFile(*path, content))
        return SaveOutcome::Saved;
    Global::utility().showAlert("The league setup could not be written to that file.");
    return SaveOutcome::Failed;
}

} // namespace

void offerSetupFile(const QString& document, std::function<void(SaveOutcome)> onEnd) {
    const auto& setup = LeagueConfiguration::instance();
    // Name and content are fixed here and held by value, so changes to the set-up while the alert
    // or chooser is open do not reach the file.
    const auto offer = [name = proposedFileName(setup), onEnd = std::move(onEnd),
                        content = zlibCompress(Global::encodeEscapeCharacter(document).toUtf8())] {
        Desktop::instance().chooseFileToSave(
            name, [onEnd, content](const std::optional<QString>& path) { onEnd(write(path, content)); });
    };
    if (setup.leagueProvider() == LeagueProvider::MANUAL) {
        Global::utility().showAlert("Please tap OK to save the league setup details to a file.", {}, Alert::OK,
                                    [offer](int) { offer(); });
    } else {
        offer();
    }
}

} // namespace tessellor
