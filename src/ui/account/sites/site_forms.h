#pragma once

#include "server/league.h"

#include <QString>

namespace tessellor {

/// What the account page needs of one site's forms. For as long as it lives, it is the one that the page turns to for
/// its site.
class SiteForms {
public:
    SiteForms(const SiteForms&) = delete;
    SiteForms& operator=(const SiteForms&) = delete;
    virtual ~SiteForms();

    /// Starts linking a league to the slot. That ends in `Account::setLeague`.
    virtual void displayLeagueForm(const LeaguePtr& slot) = 0;
    /// The user tapped the slot, which is complete and now selected. By default its league is loaded.
    virtual void openLeague(const LeaguePtr& slot);
    /// The server has stored the newly linked slot, which is still selected. By default its league is loaded.
    virtual void onLeagueStored(const LeaguePtr& slot);

    /// A load of the selected slot needs a sign-in.
    virtual void askCredentials(const LeaguePtr& /*slot*/) {}
    /// The user wants to replace the stored sign-in.
    virtual void changeLogin() {}

protected:
    /// `provider` is a `LeagueProvider`.
    explicit SiteForms(QString provider);

private:
    QString _provider;
};

} // namespace tessellor
