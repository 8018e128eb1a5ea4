#include "ui/account/forms/site_form.h"

#include "platform/pacing.h"
#include "ui/account/page/account.h"
#include "ui/account/sites/league_site.h"

namespace tessellor {

SiteForm::SiteForm(QString view, const QString& provider, QString title)
    : PopupController(std::move(view), Modality::NonModal, Dismissal::BackKey),
      _site(*findLeagueSite(provider)),
      _title(std::move(title)),
      _userLeaving(Account::instance().userLeaving().connect([this] {
          withdraw();
          _slot.reset();
      })) {}

QVariantMap SiteForm::siteRow() const {
    return _site.toRow();
}

void SiteForm::openFor(LeaguePtr slot) {
    _slot = std::move(slot);
    _msg.clear();
    _isSubmitLocked = false;
    stopWaiting();
    open();
}

void SiteForm::await(std::function<bool()> isReady, Task then) {
    _isWaiting = true;
    _poll.poll(pace::FORM_POLL, std::move(isReady), [this, then = std::move(then)] {
        _isWaiting = false;
        emit changed();
        then();
    });
    emit changed();
}

void SiteForm::stopWaiting() {
    _poll.stop();
    _isWaiting = false;
    emit changed();
}

void SiteForm::setSubmitLocked(bool locked) {
    _isSubmitLocked = locked;
    emit changed();
}

void SiteForm::link(const QString& name, const QString& accountNum) {
    withdraw();
    // The slot may have been emptied and given to another site while this form stood open.
    if (_slot->provider != _site.provider)
        return;
    Account::instance().setLeague(_slot, name, accountNum);
}

void SiteForm::withdraw() {
    stopWaiting();
    close();
}

} // namespace tessellor
