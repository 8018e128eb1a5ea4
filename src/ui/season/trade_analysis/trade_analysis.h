#pragma once

#include "engines/drop_player.h"
#include "platform/signal.h"
#include "ui/season/common/season_page.h"
#include "ui/style/row_model.h"

#include <optional>
#include <vector>

namespace tessellor {

/// The page on which the user tries out a trade with one opponent. The engine holds the rosters, with the ticks in
/// them, and does one thing at a time: whatever is asked for while it is busy waits its turn.
class TradeAnalysis : public tessellor::SeasonPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QString myTeamName MEMBER _myTeamName NOTIFY changed)
    Q_PROPERTY(QString opponentName MEMBER _opponentName NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* myTeamTable READ myTeamTable CONSTANT)
    Q_PROPERTY(tessellor::RowModel* tradePlayersTable READ tradePlayersTable CONSTANT)
    Q_PROPERTY(int givenCount MEMBER _givenCount NOTIFY changed)
    Q_PROPERTY(int receivedCount MEMBER _receivedCount NOTIFY changed)
    Q_PROPERTY(bool canAnalyze READ canAnalyze NOTIFY changed)
    Q_PROPERTY(bool isEven READ isEven NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* effects READ effects CONSTANT)

public:
    static constexpr auto moduleID = "IS";

    TradeAnalysis();

    void initPage() override;
    void clearPage() override;

    Q_INVOKABLE void pickOpponent();
    Q_INVOKABLE void toggleGiven(int index);
    Q_INVOKABLE void toggleReceived(int index);
    /// Asks first if the trade is uneven.
    Q_INVOKABLE void analyze();
    void selectTeam(int teamID);

    RowModel* myTeamTable() { return &_myTeamTable; }
    RowModel* tradePlayersTable() { return &_tradePlayersTable; }
    bool canAnalyze() const { return _selectedTeamID && _givenCount + _receivedCount > 0; }
    bool isEven() const { return _givenCount == _receivedCount; }
    /// What the trade does for the user's team and for the other; empty while that is being worked out.
    RowModel* effects() { return &_effects; }

private:
    /// One side of the trade that is being analysed.
    struct Party {
        int teamID = 0;
        std::vector<DropPlayer> received;
    };

    void rebuild() override;
    void toggle(std::optional<int> teamID, int index);
    void showRosters();
    void onDropAnalysis();
    void requestAnalysis();
    void proceed();
    void analyzeTrade(int opponent);
    void onEvalTrade();

    QString _myTeamName;
    std::optional<int> _selectedTeamID;
    QString _opponentName;
    RowModel _myTeamTable;
    RowModel _tradePlayersTable;
    int _givenCount = 0;
    int _receivedCount = 0;

    bool _isAnalysisWanted = false;
    std::vector<Party> _parties;
    RowModel _effects;
    Subscription _dropAnalysisProgressed;
    Subscription _evalTradeProgressed;
};

} // namespace tessellor
