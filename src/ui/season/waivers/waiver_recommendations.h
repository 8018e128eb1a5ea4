#pragma once

#include "ui/season/common/season_page.h"
#include "ui/season/common/tick_list.h"
#include "ui/season/waivers/waiver_options.h"
#include "ui/season/waivers/waiver_progress.h"
#include "ui/season/waivers/waiver_results.h"

#include <vector>

namespace tessellor {

/// The waiver page. It values the user's players as soon as it is shown, takes the user's choices, and then searches
/// the free agents. The waiver system, the rounds and the budget are written into the league, and last until its next
/// load.
class WaiverRecommendations : public tessellor::SeasonPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(tessellor::RowModel* retainPlayers READ retainPlayers CONSTANT)
    Q_PROPERTY(tessellor::TickList* dropPositions READ dropPositions CONSTANT)
    Q_PROPERTY(tessellor::TickList* addPositions READ addPositions CONSTANT)
    Q_PROPERTY(tessellor::WaiverProgress* progress READ progress CONSTANT)
    Q_PROPERTY(tessellor::WaiverResults* results READ results CONSTANT)
    Q_PROPERTY(QString measure MEMBER _measure NOTIFY changed)
    Q_PROPERTY(QString waiverSystemType MEMBER _waiverSystemType NOTIFY changed)
    Q_PROPERTY(QString maxRounds MEMBER _maxRounds NOTIFY changed)
    Q_PROPERTY(QString biddingBucks MEMBER _biddingBucks WRITE setBiddingBucks NOTIFY changed)
    Q_PROPERTY(bool hasRounds READ hasRounds NOTIFY changed)
    Q_PROPERTY(bool hasBudget READ hasBudget NOTIFY changed)
    Q_PROPERTY(bool isBudgetEditable READ isBudgetEditable NOTIFY changed)
    Q_PROPERTY(bool allowsSearch READ allowsSearch NOTIFY changed)
    Q_PROPERTY(bool isChoosing READ isChoosing NOTIFY changed)

public:
    static constexpr double DEFAULT_CURRENT_WEEK_WEIGHT = 0.5;

    WaiverRecommendations();

    void initPage() override;
    void clearPage() override;
    void endLeagueWork() override;
    void updateDropAnalysisProgress() override;
    void updateWaiverRecommendationsProgress() override;

    Q_INVOKABLE void toggleRetained(int index);
    Q_INVOKABLE void pickWaiverType();
    Q_INVOKABLE void pickMaxRounds();
    Q_INVOKABLE void getRecommendations();
    void applyWaiverType(const QString& type);
    /// Anything but a whole number leaves the team's budget as it is.
    void setBiddingBucks(const QString& text);

    RowModel* retainPlayers() { return &_retainPlayers; }
    TickList* dropPositions() { return &_dropPositions; }
    TickList* addPositions() { return &_addPositions; }
    WaiverProgress* progress() { return &_progress; }
    WaiverResults* results() { return &_results; }
    bool hasRounds() const { return _controls.hasRounds; }
    bool hasBudget() const { return _controls.hasBudget; }
    bool isBudgetEditable() const { return _controls.isBudgetEditable; }
    bool allowsSearch() const { return _controls.allowsSearch; }
    /// The players are valued and no search is under way.
    bool isChoosing() const { return _isChoosing; }

private:
    void rebuild() override;
    void showRoster();
    void bindChoices();
    void showRules();

    std::vector<DropPlayer> _roster;
    RowModel _retainPlayers;
    TickList _dropPositions;
    TickList _addPositions;
    WaiverProgress _progress;
    WaiverResults _results;

    QString _measure;
    QString _waiverSystemType;
    QString _maxRounds;
    QString _biddingBucks;
    WaiverControls _controls;
    bool _isChoosing = false;
};

} // namespace tessellor
