#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"
#include "server/server_synchronization.h"
#include "ui/style/popup_controller.h"

namespace tessellor {

/// The dialog for what is neither error nor warning: a site's reply, a confirmation, the offer to reload with new
/// projections. It also carries that reload out.
class Info : public PopupController, public SingleInstance<Info> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QString text MEMBER _text NOTIFY changed)
    Q_PROPERTY(QString msgID READ msgID NOTIFY changed)
    Q_PROPERTY(QString acceptLabel READ acceptLabel NOTIFY changed)
    Q_PROPERTY(QString declineLabel READ declineLabel NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)

public:
    Info();

    /// A message without a text changes nothing. Any other replaces the one on show, whose handler never runs.
    void showInfo(const QString& moduleID, int number, const QStringList& params = {}, bool confirm = false,
                  Task confirmHandler = {});
    /// `text` is marked up.
    void display(const QString& title, const QString& text);

    /// The ID of the message on show; empty for a text that came through `display`.
    const QString& msgID() const { return _msgID; }
    QString acceptLabel() const;
    /// Empty when there is nothing to decline.
    QString declineLabel() const;
    /// A reload that the dialog shows waits for a calculation or for a save.
    bool isBusy() const { return showsReload() && isReloadPending(); }

    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();
    Q_INVOKABLE void openLink(const QString& address);
    void dismiss() override;

    /// Starts saving the set-up's unsaved edits; false when they are refused. The save bar provides this.
    std::function<bool()> saveEdits;

private:
    enum class Question { None, Confirm, Reload, SaveFirst };

    /// What the dialog showed when the user was asked about the reload.
    struct ReloadView {
        QString msgID;
        QString title;
        QString text;
        Question question = Question::None;
    };

    void present(const QString& title, const QString& text, Question question);
    bool showsReload() const;
    bool isReloadPending() const;
    /// Closes a notice, or goes back to the reload that the user has said Yes to and that is still waiting.
    void closeNotice();
    /// The reload has happened or cannot: the dialog closes unless it shows something else by now.
    void endReload();
    void reloadTessellor();
    void confirmReloadTessellor();
    void saveChangesAndReloadTessellor();
    void onSaveEnded(SaveOutcome outcome);
    void stopWaiting();
    void onClosed() override;

    QString _msgID;
    QString _title;
    QString _text;
    Question _question = Question::None;
    Task _confirmHandler;
    ReloadView _reloadView;

    Timer _wait; ///< The next look at the calculation, or the end of our patience with a save.
    Subscription _saveEnded;
    Subscription _leagueWorkEnding;
};

} // namespace tessellor
