#include "ui/account/sites/manual_form.h"

#include "league/services/global.h"
#include "league/setup/enumerations.h"

namespace tessellor {

namespace {

constexpr auto MANUAL_MODE_NOTICE =
    "A manual league starts with standard rules and twelve teams, under the names that you give it next. Tessellor "
    "reads nothing from a league's website for it: you enter each pick yourself on the Draft Board.";

} // namespace

ManualForm::ManualForm() : SiteForm("Account/ManualFormView", LeagueProvider::MANUAL, "Create a Manual League") {}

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
