#pragma once

#include "platform/signal.h"
#include "ui/season/common/season_page.h"
#include "ui/season/common/tick_list.h"
#include "ui/season/trade_finder/found_trades.h"

#include <cstdint>
#include <optional>

namespace tessellor {

/// The trade finder's page: whom the user would give, for what and to whom, and the trades found. Both last until the
/// league is calculated again, and a search goes on while other pages are shown.
class TradeRecommendations : public tessellor::SeasonPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(tessellor::TickList* myTeamRoster READ myTeamRoster CONSTANT)
    Q_PROPERTY(tessellor::TickList* positions READ positions CONSTANT)
    Q_PROPERTY(tessellor::TickList* teams READ teams CONSTANT)
    Q_PROPERTY(tessellor::RowModel* recommendations READ recommendations CONSTANT)
    Q_PROPERTY(int maxTradeWidth READ maxTradeWidth NOTIFY changed)
    Q_PROPERTY(QString bestChange MEMBER _bestChange NOTIFY changed)
    Q_PROPERTY(QString summary MEMBER _summary NOTIFY changed)
    Q_PROPERTY(QString interimNote READ interimNote NOTIFY changed)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY changed)
    Q_PROPERTY(QString stoppedText READ stoppedText NOTIFY changed)
    Q_PROPERTY(bool isAvailableSendTrade MEMBER _isAvailableSendTrade NOTIFY changed)

public:
    static constexpr auto moduleID = "TF";

    TradeRecommendations();

    void initPage() override;
    void clearPage() override;
    void updateTradeFinderProgressBar(const QStringList& lines, double fraction) override;
    void fillRecommendations() override;

    Q_INVOKABLE void pickTradeWidth();
    /// Warns that a search can take long, and starts it on OK.
    Q_INVOKABLE void showNotificationPopup();
    Q_INVOKABLE void confirmSendTrade(int index);
    /// Goes on with a search that was stopped before its end.
    Q_INVOKABLE void goOn();
    void bindPlayers(int maxTradeWidth);
    void StartTradeRec();

    TickList* myTeamRoster() { return &_myTeamRoster; }
    TickList* positions() { return &_positions; }
    TickList* teams() { return &_possibleTeamsToTradeWith; }
    RowModel* recommendations() { return &_recommendations; }
    /// As listed: until the search has ended, only those that stand whatever it finds later.
    const std::vector<TradeRecommendation>& trades() const { return _listed; }
    int maxTradeWidth() const { return _maxTradeWidth; }
    /// The engine also searches for the team rating; that does not count.
    bool isSearching() const { return _isSearching; }
    /// How far a search that was stopped before its end got; empty unless one was.
    QString stoppedText() const;
    /// What may still change in the list; empty once the search has ended.
    QString interimNote() const;

private:
    void rebuild() override;
    void listRoster();
    void fillPossibleOptions();
    void showTrades();
    void onSearchEnded();

    TickList _myTeamRoster;
    TickList _positions;
    TickList _possibleTeamsToTradeWith;
    int _maxTradeWidth = 1;
    bool _isAvailableSendTrade = false;

    bool _isSearching = false;
    std::optional<StoppedTradeSearch> _stopped;
    std::int64_t _tradesToEvaluate = 0;
    FoundTrades _found;
    std::vector<TradeRecommendation> _listed;
    RowModel _recommendations;
    QString _bestChange;
    QString _summary;
    Subscription _searchEnded;
};

} // namespace tessellor
