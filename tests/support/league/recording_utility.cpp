/*
 * Turns calls to the interface into records. The data go into their own list first, then note adds
 * the name to calls and runs the reaction scripted for it, so a reaction can already read the
 * record it was called for. Messages pass through noteMessage, which also keeps the order they
 * share.
 */
#include "support/league/recording_utility.h"

namespace tessellor {

// Leaves reactions, log, the progress bar's visibility and the scripted answers as they are.
void RecordingUtility::forget() {
    errors.clear();
    warnings.clear();
    infos.clear();
    messageIDs.clear();
    alerts.clear();
    probes.clear();
    startUpProgress.clear();
    tradeFinderProgress.clear();
    trace.clear();
    calls.clear();
}

void RecordingUtility::note(const QString& operation, const QString& argument) {
    // With an argument, the reaction is looked up under the whole entry:
    // updateDropAnalysisProgress with the tag X is found under updateDropAnalysisProgress:X, not
    // under the bare name.
    const QString call = argument.isEmpty() ? operation : operation + ':' + argument;
    calls.append(call);
    // The call is already recorded at this point, so it stays recorded even if the reaction
    // throws.
    if (const auto reaction = reactions.find(call); reaction != reactions.end())
        std::function(reaction->second)(); // A copy, so that a reaction may replace itself.
}

void RecordingUtility::noteMessage(const QString& operation, std::vector<Report>& reports, Report report) {
    messageIDs.append(report.id);
    reports.push_back(std::move(report));
    note(operation);
}

void RecordingUtility::reportError(const QString& moduleID, int number, const QStringList& params,
                                   const QStringList& params2, const QStringList& attachments) {
    // __func__ is this function's bare name, which is therefore the key for reactions; renaming
    // the function changes the key.
    noteMessage(__func__, errors, {messageID(moduleID, number), params, params2, attachments});
}

void RecordingUtility::reportWarning(const QString& moduleID, int number, const QStringList& params,
                                     const QStringList& params2, const QString& link) {
    noteMessage(__func__, warnings, {messageID(moduleID, number), params, params2, {}, link});
}

void RecordingUtility::showInfo(const QString& moduleID, int number, const QStringList& params, bool /*confirm*/,
                                std::function<void()> onConfirm) {
    // The confirm flag is not recorded, and onConfirm is kept, not called: a test runs it to play
    // the user's answer.
    noteMessage(__func__, infos,
                {.id = messageID(moduleID, number), .params = params, .onConfirm = std::move(onConfirm)});
}

void RecordingUtility::displayInfo(const QString& title, const QString& text) {
    alerts.push_back({text, title, Alert::OK, {}});
    note(__func__);
}

void RecordingUtility::showAlert(const QString& text, const QString& title, int buttons,
                                 std::function<void(int)> onClose) {
    alerts.push_back({text, title, buttons, std::move(onClose)});
    note(__func__);
}

void RecordingUtility::reportProbDist(const QString& probeID, const QString& chartType, const ProbeDataSet& data) {
    probes.push_back({probeID, chartType, data});
    note(__func__);
}

void RecordingUtility::toggleStartUpProgressBar(bool visible) {
    isProgressBarVisible = visible;
    note(__func__);
}

void RecordingUtility::updateStartUpProgressBar(int task, double fraction) {
    startUpProgress.emplace_back(task, fraction);
    note(__func__);
}

void RecordingUtility::updateTradeFinderProgressBar(const QStringList& lines, double fraction) {
    tradeFinderProgress.emplace_back(lines, fraction);
    note(__func__);
}

} // namespace tessellor
