#include "ui/dialogs/web_pages.h"

#include "league/services/global.h"

namespace tessellor {

WebPagePopup::WebPagePopup(QString title, QString pageURL)
    : PopupController("Dialogs/WebPageView", Modality::Modal, Dismissal::BackKey),
      _title(std::move(title)),
      _pageURL(std::move(pageURL)) {}

PrivacyPolicy::PrivacyPolicy(const QString& pageURL)
    : WebPagePopup("Privacy policy", pageURL.isEmpty() ? Global::GENERAL_PRIVACY_POLICY_URL() : pageURL) {}

TermsAndConditions::TermsAndConditions() : WebPagePopup("Terms of use", Global::LICENSE_URL()) {}

} // namespace tessellor
