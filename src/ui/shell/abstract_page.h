#pragma once

#include "ui/shell/page_number.h"
#include "ui/style/view_controller.h"

#include <QStringList>

namespace tessellor {

/// What the header bar shows for a page.
struct PageHeader {
    QString headerText;
    QString userInstructionsText;
    bool showsLogins = true;     ///< The accounts button, which only the account page hides.
    bool isRegistration = false; ///< The reduced bar and menu of the registration screens.

    bool operator==(const PageHeader&) const = default;
};

/// The controller of one page. Constructing it enters it in the home view, which draws the header and tab bars around
/// its view, a `PageFrame`. That view is made when the page is first shown and then kept.
class AbstractPage : public tessellor::ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")

public:
    static constexpr auto moduleID = "PGMNGR";

    AbstractPage(PageNumber number, QString view, PageHeader header);
    ~AbstractPage() override;

    PageNumber number() const { return _number; }
    bool isShown() const;
    const PageHeader& header() const { return _header; }
    void setHeader(const PageHeader& header);

    /// The page has been shown while the league is drafting or in season.
    virtual void refresh() {}
    virtual void initPage() {}
    virtual void clearPage() {}
    /// The league is about to be replaced or dropped: stop every timer that waits for it.
    virtual void endLeagueWork() {}

    virtual void onEnterPage() {}
    virtual void onLeavePage(const QString& /*from*/, const QString& /*to*/) {}
    virtual bool canLeavePage(const QString& /*from*/, const QString& /*to*/) const { return true; }

    // The engines' reports. They reach only the page that waits for them, and only while it is shown.

    virtual void updateTradeFinderProgressBar(const QStringList& /*lines*/, double /*fraction*/) {}
    virtual void fillRecommendations() {}
    virtual void onTradeFinderCompleted() {}
    virtual void updateDropAnalysisProgress() {}
    virtual void updateWaiverRecommendationsProgress() {}

private:
    PageNumber _number;
    PageHeader _header;
};

} // namespace tessellor
