#pragma once

#include "platform/signal.h"
#include "ui/season/common/season_page.h"
#include "ui/season/trade_evaluation/trade_evaluation.h"
#include "ui/style/row_model.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tessellor {

/// The page that referees a trade between any two teams. A `side` is 0 for team 1 and 1 for team 2.
class TradeArbitration : public tessellor::SeasonPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QStringList teamNames READ teamNames NOTIFY changed)
    Q_PROPERTY(QStringList listedTeamNames READ listedTeamNames NOTIFY changed)
    Q_PROPERTY(QVariantList tickCounts READ tickCounts NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* team1Table READ team1Table CONSTANT)
    Q_PROPERTY(tessellor::RowModel* team2Table READ team2Table CONSTANT)
    Q_PROPERTY(bool canAnalyze READ canAnalyze NOTIFY changed)
    Q_PROPERTY(bool isEvaluating READ isEvaluating NOTIFY changed)
    Q_PROPERTY(QString resultHeader READ resultHeader NOTIFY changed)
    Q_PROPERTY(QString resultLabel MEMBER _resultLabel NOTIFY changed)
    Q_PROPERTY(bool passes MEMBER _passes NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* results READ results CONSTANT)

public:
    TradeArbitration();

    void refresh() override;
    void initPage() override;
    void clearPage() override;

    Q_INVOKABLE void pickTeam(int side);
    Q_INVOKABLE void toggleTraded(int side, int index);
    Q_INVOKABLE void analyze();
    void selectTeam(int side, const QString& name);

    QStringList teamNames() const { return {_sides[0].teamName, _sides[1].teamName}; }
    QStringList listedTeamNames() const;
    QVariantList tickCounts() const { return {_sides[0].tickCount(), _sides[1].tickCount()}; }
    RowModel* team1Table() { return &_sides[0].table; }
    RowModel* team2Table() { return &_sides[1].table; }
    bool canAnalyze() const { return !isEvaluating() && _sides[0].tickCount() + _sides[1].tickCount() > 0; }
    bool isEvaluating() const { return _evaluation.isRunning(); }
    /// Empty while there is no verdict.
    const QString& resultHeader() const { return _resultHeader; }
    /// For each team its name, the players it has "received", and what the "providers" say.
    RowModel* results() { return &_results; }

private:
    struct Side {
        QString teamName;
        /// Whose players are listed. After a refused choice that is not the team in the picker.
        std::optional<int> listedTeam;
        std::vector<DropPlayer> roster;
        RowModel table;

        int teamID() const;
        int tickCount() const;
        void list(std::optional<int> team);
        void show();
    };

    void rebuild() override;
    bool checkTeamsDiffer() const;
    void displayResults();
    void onFinished();

    std::array<Side, 2> _sides;
    TradeEvaluation _evaluation;
    /// The evaluation's own calculations mark this page as out of date. This spares its results from the next rebuild.
    bool _isResetSeasonCalcRunning = false;

    QString _resultHeader;
    QString _resultLabel;
    bool _passes = false;
    RowModel _results;
    std::vector<Subscription> _subscriptions;
};

} // namespace tessellor
