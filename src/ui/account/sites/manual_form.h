#pragma once

#include "ui/account/forms/site_form.h"
#include "ui/account/sites/site_forms.h"

namespace tessellor {

/// Names a hand-made league and the user's team in it.
class ManualForm : public tessellor::SiteForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString leagueName MEMBER _leagueName NOTIFY changed)
    Q_PROPERTY(QString teamName MEMBER _teamName NOTIFY changed)

public:
    ManualForm();

    void display(const LeaguePtr& slot);
    void submit() override;

private:
    QString _leagueName;
    QString _teamName;
};

/// A hand-made league has no site to sign in to: its only form follows a notice.
class ManualForms final : public SiteForms {
public:
    ManualForms();

    void displayLeagueForm(const LeaguePtr& slot) override;

private:
    ManualForm _form;
};

} // namespace tessellor
