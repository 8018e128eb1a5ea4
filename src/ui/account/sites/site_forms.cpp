#include "ui/account/sites/site_forms.h"

#include "ui/account/page/account.h"
#include "ui/shell/home_view.h"

namespace tessellor {

SiteForms::SiteForms(QString provider) : _provider(std::move(provider)) {
    Account::instance()._siteForms[_provider] = this;
}

SiteForms::~SiteForms() {
    Account::instance()._siteForms.erase(_provider);
}

void SiteForms::openLeague(const LeaguePtr&) {
    homeView().restartSeasonCalculator();
}

void SiteForms::onLeagueStored(const LeaguePtr&) {
    homeView().restartSeasonCalculator();
}

} // namespace tessellor
