#pragma once

#include "platform/timer.h"
#include "ui/shell/abstract_page.h"

namespace tessellor {

/// A page that advises on the calculated league. It waits for the start-up run, and has two panes: the user's choices,
/// and the results once there are any.
class SeasonPage : public tessellor::AbstractPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isReady READ isReady NOTIFY changed)
    Q_PROPERTY(bool offersResults READ offersResults NOTIFY changed)
    Q_PROPERTY(bool showsResults READ showsResults WRITE setShowsResults NOTIFY changed)

public:
    using AbstractPage::AbstractPage;

    void refresh() override;
    void endLeagueWork() override;

    /// With neither of these, the league could not be calculated.
    bool isLoading() const { return _league == LeagueState::Loading; }
    bool isReady() const { return _league == LeagueState::Calculated; }

    bool offersResults() const { return _offersResults; }
    bool showsResults() const { return _showsResults; }
    void setShowsResults(bool shows);

protected:
    /// The page has been shown and the league is calculated.
    virtual void rebuild() = 0;

    void openResults();
    void withdrawResults();
    /// Replaces the step that is pending. The step is dropped if the user has left by then, because it would cancel the
    /// engine run of the page that they went to.
    void continueAfter(Millis delay, Task step);
    /// The user's team cannot win the league any more, so the engines go by its points.
    static bool isOutOfTheRace();
    /// What the engines' values for the user are changes of.
    static QString measureOfValue() { return isOutOfTheRace() ? "expected points" : "title chance"; }

private:
    enum class LeagueState { Missing, Loading, Calculated };

    void awaitLeague();

    LeagueState _league = LeagueState::Missing;
    bool _offersResults = false;
    bool _showsResults = false;
    Timer _nextStep;
};

} // namespace tessellor
