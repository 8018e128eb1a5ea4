#include "ui/dialogs/help.h"

#include "messages/test_port.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "server/account_profile.h"
#include "ui/dialogs/alert_box.h"
#include "ui/shell/popups/dropdown_popup.h"

#include <QFileInfo>
#include <QPointer>

namespace tessellor {
namespace {

constexpr auto IMAGE_TYPES = "Images (*.jpg *.jpeg *.gif *.png)";

QString readable(QString value) {
    return value.replace('_', ' ');
}

} // namespace

Help::Help() : SupportForm("Dialogs/HelpView") {}

void Help::display(const QString& pageName, const QString& code) {
    _title = "Help: " + code;
    _pageName = pageName;
    _isMsgShown = false;
    _asksYahooSignIn = isYahooLeague();
    _yahooName.clear();
    _yahooPassword.clear();
    _email = accountEmail();
    emit changed();
    open();
}

QString Help::requestType() const {
    return readable(_requestType);
}

QString Help::category() const {
    return readable(_category);
}

QString Help::screenShotNames() const {
    QStringList names;
    for (const AttachedFile& file : _screenShots)
        names.append(file.name);
    return names.join(", ");
}

void Help::chooseRequestType() {
    choose("Support Request Type", TestPort::SUPPORT_REQUEST_TYPE, _requestType);
}

void Help::chooseCategory() {
    choose("Support Request Category", TestPort::SUPPORT_REQUEST_CATEGORY, _category);
}

void Help::choose(const QString& title, const QStringList& values, QString& choice) {
    std::vector<DropdownPopup::Choice> choices;
    for (const QString& value : values)
        choices.push_back({readable(value), value});
    DropdownPopup::choose(title, choices, readable(choice), [this, &choice](const DropdownPopup::Choice& chosen) {
        choice = chosen.value.toString();
        emit changed();
    });
}

void Help::attachScreenShots() {
    _screenShots.clear();
    setStatus({});
    Desktop::instance().chooseFilesToOpen({IMAGE_TYPES}, [form = QPointer(this)](const QStringList& paths) {
        if (form && !paths.isEmpty())
            form->readScreenShots(paths);
    });
}

void Help::readScreenShots(const QStringList& paths) {
    QStringList unreadable;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        if (const auto content = readFile(path))
            _screenShots.push_back({name, *content});
        else
            unreadable.append(name);
    }
    if (unreadable.isEmpty()) {
        setStatus("All the files are uploaded successfully.");
        return;
    }
    setStatus(QString("%1 out of %2 screenshots loaded.").arg(_screenShots.size()).arg(paths.size()));
    AlertBox::instance().show("These files could not be read and are left out: " + unreadable.join(", "), "Error");
}

QString Help::missingInput() const {
    if (_requestType.isEmpty())
        return "Please select the type of your support request.";
    if (_category.isEmpty())
        return "Please select the category of your support request.";
    if (lacksYahooSignIn())
        return YAHOO_SIGN_IN_MISSING;
    return _comment.isEmpty() ? "Please tell us more about the issue." : "";
}

void Help::submitTicket() {
    if (const QString complaint = missingInput(); !complaint.isEmpty()) {
        AlertBox::instance().show(complaint, "Error");
        return;
    }
    if (_email.isEmpty() || (_email == TestPort::NO_EMAIL && !_isMsgShown)) {
        AlertBox::instance().show(EMAIL_MISSING, {}, Alert::OK, [this](int) {
            _isMsgShown = true;
            _email = TestPort::NO_EMAIL;
            emit changed();
        });
        return;
    }
    const LeaguePtr slot = AccountProfile::selectedLeague();
    const QString site = slot ? slot->provider : "Help";
    send({.code = site + ':' + _pageName + '-' + _requestType + '-' + _category, .files = _screenShots});
}

void Help::reset() {
    SupportForm::reset();
    _requestType.clear();
    _category.clear();
    _screenShots.clear();
}

} // namespace tessellor
