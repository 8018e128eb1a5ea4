#pragma once

#include "platform/signal.h"
#include "server/server_synchronization.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessellor::Components {

/// The strip under an editor of the league set-up, which `SaveBar` lays out. It shows whether the editor's elements
/// hold edits or saved overrides, commits the edits, and saves the set-up to the server or to a file or loads it from
/// one.
///
/// It does not watch the statuses: its editor calls `refresh` after each edit.
class ServerSynchronization : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SaveBarController)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool saveEnabled READ isSaveEnabled NOTIFY changed)
    Q_PROPERTY(bool resetEnabled READ isResetEnabled NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    /// `parentPage` is the editor's `Functions::ServerSynchronization::Page`.
    explicit ServerSynchronization(int parentPage = Functions::ServerSynchronization::CBS_PAGE);

    void refresh() { refresh({}); }

    /// Commits and saves, unless the set-up has a fault: then the user has been warned and the answer is false.
    Q_INVOKABLE bool checkBeforeSave(bool toServer = true);
    /// Commits the edits of every editor and saves, without the checks.
    void btnSave_clickHandler(bool toServer = true, SaveTrigger trigger = SaveTrigger::User);
    /// Asks the user, then drops the editor's saved overrides and loads the league afresh.
    Q_INVOKABLE void reset();
    /// Applies a set-up file of the user's choice. Nothing is sent and nothing is calculated.
    Q_INVOKABLE void loadFromFile();

    bool isSaveEnabled() const { return _isSaveEnabled; }
    bool isResetEnabled() const { return _isResetEnabled; }
    const QString& message() const { return _message; }

signals:
    void changed();
    /// A file has been applied, and may have changed any value. `changed` follows.
    void loaded();

private:
    /// `note` is shown unless there are unsaved edits.
    void refresh(const QString& note);
    void onSaveEnded(SaveOutcome outcome);
    void load(const QString& path);

    int _parentPage;
    bool _isSaveEnabled = false;
    bool _isResetEnabled = false;
    QString _message;
    /// Lives for as long as a file that the user is choosing would be meant for the loaded league.
    std::shared_ptr<bool> _fileChoice;
    Subscription _saveEnded;
    Subscription _leagueWorkEnding;
};

} // namespace tessellor::Components
