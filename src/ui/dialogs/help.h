#pragma once

#include "platform/single_instance.h"
#include "ui/dialogs/support_form.h"

namespace tessellor {

/// A support request that the user raises from any page, without an error.
class Help : public tessellor::SupportForm, public SingleInstance<Help> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString requestType READ requestType NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(QString screenShotNames READ screenShotNames NOTIFY changed)

public:
    Help();

    void display(const QString& pageName = {}, const QString& code = {});

    // As the user reads them: "Not Working".
    QString requestType() const;
    QString category() const;
    QString screenShotNames() const;

    Q_INVOKABLE void chooseRequestType();
    Q_INVOKABLE void chooseCategory();
    Q_INVOKABLE void attachScreenShots();
    Q_INVOKABLE void submitTicket();
    void reset() override;

private:
    void choose(const QString& title, const QStringList& values, QString& choice);
    void readScreenShots(const QStringList& paths);
    /// What keeps the request from being sent, the e-mail address aside.
    QString missingInput() const;

    QString _pageName;
    QString _requestType;
    QString _category;
    std::vector<AttachedFile> _screenShots;
    /// The user knows that we cannot answer without an address.
    bool _isMsgShown = false;
};

} // namespace tessellor
