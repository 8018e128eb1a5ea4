#pragma once

#include "ui/style/popup_controller.h"

namespace tessellor {

/// A page of the maker's web site, over the whole window. Make a new one for each opening, with `showPopup`.
class WebPagePopup : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(QString pageURL MEMBER _pageURL CONSTANT)

protected:
    WebPagePopup(QString title, QString pageURL);

private:
    QString _title;
    QString _pageURL;
};

class PrivacyPolicy : public WebPagePopup {
public:
    /// Without an address it shows the general policy.
    explicit PrivacyPolicy(const QString& pageURL = {});
};

class TermsAndConditions : public WebPagePopup {
public:
    TermsAndConditions();
};

} // namespace tessellor
