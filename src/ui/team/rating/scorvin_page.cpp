#include "ui/team/rating/scorvin_page.h"

#include "engines/recommend_trades.h"
#include "engines/recommend_waivers.h"
#include "engines/scorvin.h"
#include "league/services/utility.h"
#include "league/setup/league_configuration.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "startup/start_up.h"
#include "ui/shell/home_view.h"
#include "ui/team/rating/breakdown_grid.h"
#include "ui/team/rating/rating_texts.h"

namespace tessellor::HomePage {

namespace {

constexpr auto INSTRUCTIONS =
    "Your team is graded against the rest of your league; C is a fair share of the title. Tap a grade for its reasons."
    "\n\nThe grid ranks each of your starters among all teams' in that slot, week by week: 1 and green are best. The "
    "two analyses tell how much waivers and trades could add.";

/// Another page's search, or a reload, has taken the engines: the one thread runs one search at a time.
constexpr auto STOPPED =
    "This analysis was stopped before its end, because another page needed the search engine. Tap Run to start it "
    "again.";

StaticSeasonCalculator::Scorvin& calculator() {
    return StaticSeasonCalculator::Scorvin::instance();
}

QString selectedTeamName() {
    const LeaguePtr slot = AccountProfile::selectedLeague();
    return slot && slot->name.contains(':') ? slot->name.section(':', -1) : QString();
}

RowModel::Row gradeRow(const char* icon, const QString& subject, const Grade& grade) {
    return {{"icon", icon}, {"title", subject + grade.grade}, {"grade", grade.grade}, {"text", grade.text}};
}

RowModel::Row strengthsRow(const char* title, const Strengths& strengths) {
    const auto orNone = [](const QString& list) { return list.isEmpty() ? "none" : list; };
    return {{"title", title}, {"strong", orNone(strengths.strong)}, {"weak", orNone(strengths.weak)}};
}

} // namespace

Scorvin::Scorvin()
    : AbstractPage(PageNumber::TeamRating, "Team/TeamRatingView", {"Team Rating", INSTRUCTIONS}),
      _pagesOutdated(StartUp::pagesOutdated().connect([this] { forgetResults(); })),
      _waiverAnalysisEnded(calculator().waiverAnalysisEnded.connect([this] {
          if (_waivers.isRunning())
              _waivers.end(waiverSentence(calculator().getTeamRating()));
      })),
      _waiverRunStopped(RecommendWaivers::instance().stopped.connect([this](const QString& pageTag) {
          if (pageTag == PageTag::SCORVIN && _waivers.isRunning())
              _waivers.end(STOPPED);
      })),
      _tradeSearchEnded(RecommendTrades::instance().searchEnded.connect([this] { onTradeSearchEnded(); })) {
    for (const RatingAnalysis* analysis : {&_waivers, &_trades})
        connect(analysis, &RatingAnalysis::changed, this, &Scorvin::changed);
    // A load lands here before its league's phase is known, and the home view refreshes no page until it is: the page
    // waits for the load itself, so that it can tell when the load gives up.
    connect(&homeView(), &PelmarkMobileFinalHomeView::pageChanged, this, [this] {
        if (isShown() && StartUp::runningCalculations() && !isWaiting())
            refresh();
    });
}

void Scorvin::refresh() {
    clearPage();
    if (StartUp::runningCalculations())
        _fillTimer.start(pace::PAGE_CALCULATION_POLL, [this] { refresh(); });
    else
        _fillTimer.start(pace::RATING_DRAW_TIME, [this] { bindScorvin(); });
    emit changed();
}

void Scorvin::clearPage() {
    for (QString* text : {&_teamName, &_overallGrade, &_focusForImprovement, &_opportunityToImprove})
        text->clear();
    for (RowModel* list : {&_grades, &_strengths, &_gridHeader, &_gridRows})
        list->clear();
    emit changed();
}

/// One that is still running ends by itself.
void Scorvin::forgetResults() {
    for (RatingAnalysis* analysis : {&_waivers, &_trades}) {
        if (!analysis->isRunning())
            analysis->end();
    }
}

void Scorvin::endLeagueWork() {
    _fillTimer.stop();
    _engineWatch.stop();
    _waivers.end();
    _trades.end();
    clearPage();
}

void Scorvin::bindScorvin() {
    if (StartUp::runningCalculations())
        return refresh();
    // A load that failed leaves nothing to rate.
    if (!StartUp::hasResults())
        return clearPage();

    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const bool hasPlayoffs = league.numPlayoffWeeks() > 0;
    calculator().run();
    const TeamRating& rating = calculator().getTeamRating();

    _teamName = selectedTeamName();
    _overallGrade = rating.overall.grade;
    _focusForImprovement = rating.advice;
    _opportunityToImprove =
        opportunityText(hasPlayoffs, league.regSeasonWinCriteria() == RegSeasonWinCriteria::FANTASY_POINTS);
    _grades.setRows({gradeRow("trophy", "Overall: ", rating.overall),
                     gradeRow("calendar", "Regular Season: ", rating.regularSeason),
                     gradeRow("crown", "Playoff Analysis: ",
                              rating.playoffs.value_or(Grade{{}, "Your league does not have playoffs"}))});
    _strengths.setRows({strengthsRow("Regular-season starters", rating.regularSeasonStarters),
                        strengthsRow("Playoff starters", hasPlayoffs ? rating.playoffStarters : Strengths()),
                        strengthsRow("Weeks", rating.weeks)});
    _gridHeader.setRows(breakdownHeader());
    _gridRows.setRows(breakdownRows(rating.weeklyRanks));
    emit changed();
}

QString Scorvin::emptyText() {
    if (StartUp::runningCalculations())
        return "Your team is rated as soon as its league has loaded.";
    const LeaguePtr slot = AccountProfile::selectedLeague();
    if (!slot)
        return "Tap a league on My Leagues to have your team rated.";
    if (slot->name.isEmpty())
        return "This slot holds no league yet. Link one to it on My Leagues to have your team rated.";
    return "Your league has not loaded, so there is nothing to rate. Tap it on My Leagues to load it again.";
}

bool Scorvin::canAnalyse() const {
    return hasRating() && !_waivers.isRunning() && !_trades.isRunning();
}

/// Each engine says when it ends or is stopped, whichever page is shown: this only ends an analysis that never began.
void Scorvin::watch(RatingAnalysis& analysis, std::function<bool()> isEngineRunning) {
    analysis.start();
    _engineWatch.poll(
        pace::RATING_ANALYSIS_POLL, [isEngineRunning = std::move(isEngineRunning)] { return !isEngineRunning(); },
        [&analysis] {
            if (analysis.isRunning())
                analysis.end();
        });
}

void Scorvin::startWaiverAnalysis() {
    if (!canAnalyse() || !StartUp::hasResults())
        return;
    watch(_waivers, [] { return RecommendWaivers::instance().isRunning(); });
    calculator().startWaiverAnalysis(PageTag::SCORVIN);
}

void Scorvin::updateWaiverRecommendationsProgress() {
    if (!_waivers.isRunning())
        return;
    const RecommendWaivers& engine = RecommendWaivers::instance();
    if (calculator().waiverAnalysisCompleted())
        _waivers.end(waiverSentence(calculator().getTeamRating()));
    else
        _waivers.update(engine.percentComplete());
}

void Scorvin::startTradeFinder() {
    if (!canAnalyse() || !StartUp::hasResults())
        return;
    _tradePartners.clear();
    // A search that this stops first is not this one.
    calculator().startTradeFinder();
    watch(_trades, [] { return RecommendTrades::instance().isRunning(); });
}

// A search that the trade finder's page began reports here too while this page is shown. Its trades are left for it.
// The trades that were found while another page was shown wait in the engine until the end.

void Scorvin::updateTradeFinderProgressBar(const QStringList& /*lines*/, double fraction) {
    if (_trades.isRunning())
        _trades.update(fraction);
}

void Scorvin::fillRecommendations() {
    if (!_trades.isRunning())
        return;
    RecommendTrades& finder = RecommendTrades::instance();
    for (const TradeRecommendation& trade : finder.takeTradeRecommendations()) {
        if (trade.otherChange > 0 && finder.respectsRosterLimits(trade))
            _tradePartners.insert(trade.otherTeamID);
    }
}

/// Whether it was completed or stopped, and whichever page is shown.
void Scorvin::onTradeSearchEnded() {
    if (!_trades.isRunning())
        return;
    fillRecommendations();
    _trades.end(RecommendTrades::instance().hasStoppedSearch()
                    ? STOPPED
                    : tradeSentence(static_cast<int>(_tradePartners.size())));
}

} // namespace tessellor::HomePage
