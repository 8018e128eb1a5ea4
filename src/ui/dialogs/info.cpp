#include "ui/dialogs/info.h"

#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "messages/catalogue.h"
#include "platform/desktop.h"
#include "platform/pacing.h"
#include "projections/import_stat_projections.h"
#include "projections/stat_projections.h"
#include "startup/projection_updater.h"
#include "startup/start_up.h"

#include <utility>

namespace tessellor {
namespace {

/// Replies to what the user sent that say it went through.
bool reportsSuccess(const QString& id) {
    return QStringList{"WR-001", "MFLSETLINEUPAPI-001", "MFLSENDTRADEAPI-001", "MFLSETWAIVERAPI-001", "AUTOCYCLE-001"}
        .contains(id);
}

/// The ID itself goes in a line of its own, for a support request.
QString titleOf(const QString& id, bool confirm) {
    if (id == u"PU-001" || id == u"US-001")
        return "New projections";
    if (confirm)
        return "Please confirm";
    return reportsSuccess(id) ? "Done" : "Note";
}

} // namespace

Info::Info() : PopupController("Dialogs/InfoView", Modality::NonModal, Dismissal::BackKey) {
    // A move that was picked in one league must not be confirmed in the next.
    _leagueWorkEnding = StartUp::leagueWorkEnding().connect([this] {
        if (_question == Question::Confirm)
            closeNotice();
        else if (_question == Question::SaveFirst)
            close();
    });
}

void Info::showInfo(const QString& moduleID, int number, const QStringList& params, bool confirm, Task confirmHandler) {
    const QString id = messageID(moduleID, number);
    const MessageText text = InfoMessages::getMsg(id, params);
    if (text.isEmpty())
        return;

    Question question = confirm ? Question::Confirm : Question::None;
    if (id == u"PU-001")
        question = Question::Reload;
    else if (id == u"US-001")
        question = Question::SaveFirst;
    _msgID = id;
    _confirmHandler = std::move(confirmHandler);
    present(titleOf(id, confirm), text.html, question);
}

void Info::display(const QString& title, const QString& text) {
    _msgID.clear();
    _confirmHandler = nullptr;
    present(title, text, Question::None);
}

void Info::present(const QString& title, const QString& text, Question question) {
    if (question == Question::Reload || question == Question::SaveFirst)
        _reloadView = {.msgID = _msgID, .title = title, .text = text, .question = question};
    _title = title;
    _text = text;
    _question = question;
    emit changed();
    open();
}

bool Info::showsReload() const {
    return _question == Question::Reload || _question == Question::SaveFirst;
}

bool Info::isReloadPending() const {
    return _wait.isActive();
}

void Info::closeNotice() {
    if (showsReload() || !isReloadPending()) {
        close();
        return;
    }
    // The user has said Yes to a reload, and it is still on its way.
    _msgID = _reloadView.msgID;
    _confirmHandler = nullptr;
    present(_reloadView.title, _reloadView.text, _reloadView.question);
}

void Info::endReload() {
    if (showsReload())
        close();
    else
        stopWaiting();
}

QString Info::acceptLabel() const {
    if (_question == Question::None)
        return "Continue";
    return _question == Question::Confirm ? "Confirm" : "Yes";
}

QString Info::declineLabel() const {
    if (_question == Question::None)
        return {};
    return _question == Question::Confirm ? "Cancel" : "No";
}

void Info::accept() {
    if (_question == Question::Reload) {
        reloadTessellor();
    } else if (_question == Question::SaveFirst) {
        saveChangesAndReloadTessellor();
    } else {
        // Closed first, so that what the handler has to say stays on the screen.
        const Task handler = _question == Question::Confirm ? std::move(_confirmHandler) : nullptr;
        closeNotice();
        if (handler)
            handler();
    }
}

void Info::decline() {
    if (_question == Question::SaveFirst)
        confirmReloadTessellor();
    else if (_question == Question::Reload)
        close();
    else
        closeNotice();
}

void Info::dismiss() {
    // Dismissing the reload's own question while it waits gives the reload up; dismissing anything else does not.
    if (showsReload())
        close();
    else
        closeNotice();
}

void Info::openLink(const QString& address) {
    if (isWebAddress(address))
        Desktop::instance().openInBrowser(address);
}

void Info::reloadTessellor() {
    if (!LC_Status::instance().isUnsavedChangesExist()) {
        confirmReloadTessellor();
        return;
    }
    stopWaiting();
    showInfo("US", 1);
}

void Info::confirmReloadTessellor() {
    stopWaiting();
    Global::setNeedToReload(true);
    // A start-up run may finish. The engines need no waiting for: the restart ends them.
    if (StartUp::runningCalculations()) {
        _wait.start(pace::RELOAD_POLL, [this] { reloadTessellor(); });
        emit changed();
        return;
    }
    endReload();
    ImportStatProjections::instance().clear();
    StatProjections::instance().clear();
    ProjectionUpdater::clear();
    Global::retrieveSportInfo();
    // The offer can outlast its league, and the slot selected by now may be empty.
    if (!LeagueConfiguration::instance().leagueProvider().isEmpty())
        Global::utility().restartSeasonCalculator();
}

void Info::saveChangesAndReloadTessellor() {
    _wait.start(pace::RELOAD_SAVE_LIMIT, [this] { endReload(); });
    _saveEnded =
        Functions::ServerSynchronization::saveEnded().connect([this](SaveOutcome outcome) { onSaveEnded(outcome); });
    emit changed();
    if (!saveEdits || !saveEdits())
        endReload();
}

void Info::onSaveEnded(SaveOutcome outcome) {
    _saveEnded.reset();
    if (outcome == SaveOutcome::Saved)
        _wait.start(pace::RELOAD_POLL, [this] { reloadTessellor(); });
    else
        endReload();
}

void Info::stopWaiting() {
    _wait.stop();
    _saveEnded.reset();
    Global::setNeedToReload(false);
}

void Info::onClosed() {
    stopWaiting();
    _question = Question::None;
    _confirmHandler = nullptr;
}

} // namespace tessellor
