#pragma once

#include "ui/account/forms/provider_selection.h"
#include "ui/account/page/account.h"
#include "ui/account/sign_in/registration_popup_form.h"
#include "ui/account/sites/cbs_forms.h"
#include "ui/account/sites/espn_forms.h"
#include "ui/account/sites/manual_form.h"
#include "ui/account/sites/mfl_forms.h"
#include "ui/account/sites/yahoo/yahoo_forms.h"

namespace tessellor {

/// The account page and its forms. They need the `Shell` and the `Dialogs`.
struct AccountScreens {
    Account account;
    RegistrationPopupForm registrationPopup;
    ProviderSelection providerSelection;

    ManualForms manual;
    CbsForms cbs;
    EspnForms espn;
    MyFantasyLeagueForms myFantasyLeague;
    YahooForms yahoo;
};

} // namespace tessellor
