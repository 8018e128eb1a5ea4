#include "ui/account/sites/manual_form.h"

#include "league/services/global.h"
#include "league/setup/enumerations.h"

namespace tessellor {

namespace {

constexpr auto MANUAL_MODE_NOTICE =
    "Since manual mode requires a great amount of user-provided data during initial setup, please complete setup of "
    "your league and team information via the desktop version of Tessellor.";

} // namespace

ManualForm::ManualForm() : SiteForm("Account/ManualFormView", LeagueProvider::MANUAL, "Add a Manual League") {}

void ManualForm::display(const LeaguePtr& slot) {
    _leagueName.clear();
    _teamName.clear();
    openFor(slot);
}

void ManualForm::submit() {
    if (_leagueName.isEmpty()) {
        msg()->showError("Please enter the league name.");
    } else if (_teamName.isEmpty()) {
        msg()->showError("Please enter the team name.");
    } else {
        const QString names = _leagueName + ':' + _teamName;
        link(names, names);
    }
}

ManualForms::ManualForms() : SiteForms(LeagueProvider::MANUAL) {}

void ManualForms::displayLeagueForm(const LeaguePtr& slot) {
    Global::utility().showAlert(MANUAL_MODE_NOTICE, {}, Alert::OK, [this, slot](int button) {
        if (button == Alert::OK)
            _form.display(slot);
    });
}

} // namespace tessellor
