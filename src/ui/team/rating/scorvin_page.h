#pragma once

#include "platform/signal.h"
#include "platform/timer.h"
#include "ui/shell/abstract_page.h"
#include "ui/style/row_model.h"
#include "ui/team/rating/rating_analysis.h"

#include <set>

namespace tessellor::HomePage {

/// The team rating: grades, advice, strengths and the weekly breakdown, and on request what waivers or trades could
/// add. An analysis goes on when the page is left, and only one runs at a time; its result, or a word that another
/// search stopped it, stays until the league is loaded or calculated again.
class Scorvin : public tessellor::AbstractPage {
    Q_OBJECT
    QML_NAMED_ELEMENT(TeamRatingPage)
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(bool hasRating READ hasRating NOTIFY changed)
    Q_PROPERTY(bool isWaiting READ isWaiting NOTIFY changed)
    /// Why there is no rating, when there is none and none is on its way.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString teamName MEMBER _teamName NOTIFY changed)
    Q_PROPERTY(QString overallGrade MEMBER _overallGrade NOTIFY changed)
    Q_PROPERTY(QString focusForImprovement MEMBER _focusForImprovement NOTIFY changed)
    Q_PROPERTY(QString opportunityToImprove MEMBER _opportunityToImprove NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* grades READ grades CONSTANT)
    Q_PROPERTY(tessellor::RowModel* strengths READ strengths CONSTANT)
    Q_PROPERTY(tessellor::RowModel* gridHeader READ gridHeader CONSTANT)
    Q_PROPERTY(tessellor::RowModel* gridRows READ gridRows CONSTANT)
    Q_PROPERTY(bool canAnalyse READ canAnalyse NOTIFY changed)
    Q_PROPERTY(tessellor::RatingAnalysis* waivers READ waivers CONSTANT)
    Q_PROPERTY(tessellor::RatingAnalysis* trades READ trades CONSTANT)

public:
    Scorvin();

    void refresh() override;
    void clearPage() override;
    void endLeagueWork() override;

    Q_INVOKABLE void startWaiverAnalysis();
    Q_INVOKABLE void startTradeFinder();

    void updateWaiverRecommendationsProgress() override;
    void updateTradeFinderProgressBar(const QStringList& lines, double fraction) override;
    void fillRecommendations() override;

    bool hasRating() const { return _grades.count() > 0; }
    bool isWaiting() const { return _fillTimer.isActive(); }
    static QString emptyText();
    bool canAnalyse() const;
    RowModel* grades() { return &_grades; }
    RowModel* strengths() { return &_strengths; }
    RowModel* gridHeader() { return &_gridHeader; }
    RowModel* gridRows() { return &_gridRows; }
    RatingAnalysis* waivers() { return &_waivers; }
    RatingAnalysis* trades() { return &_trades; }

private:
    void bindScorvin();
    void watch(RatingAnalysis& analysis, std::function<bool()> isEngineRunning);
    void onTradeSearchEnded();
    void forgetResults();

    Timer _fillTimer;
    Timer _engineWatch;
    std::set<int> _tradePartners;

    QString _teamName;
    QString _overallGrade;
    QString _focusForImprovement;
    QString _opportunityToImprove;
    RowModel _grades;
    RowModel _strengths;
    RowModel _gridHeader;
    RowModel _gridRows;
    RatingAnalysis _waivers{"Evaluating waivers"};
    RatingAnalysis _trades{"Evaluating trades"};
    Subscription _pagesOutdated;
    Subscription _waiverAnalysisEnded;
    Subscription _waiverRunStopped;
    Subscription _tradeSearchEnded;
};

} // namespace tessellor::HomePage
