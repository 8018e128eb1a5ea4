#pragma once

#include "ui/draft/picks/pick_rows.h"
#include "ui/shell/abstract_page.h"
#include "ui/style/row_model.h"

#include <optional>

namespace tessellor {

class DraftRecommendations;

/// Shows whom to draft: the best candidates, the need by position, and the free agents of a chosen position.
class DraftPickPage : public tessellor::AbstractPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QString pickText READ pickText NOTIFY changed)
    Q_PROPERTY(QString turnText READ turnText NOTIFY changed)
    Q_PROPERTY(bool isMyTurn READ isMyTurn NOTIFY changed)
    Q_PROPERTY(bool isEvaluating READ isEvaluating NOTIFY changed)
    Q_PROPERTY(bool canDraft READ canDraft NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QVariantMap best MEMBER _best NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* needColumns READ needColumns CONSTANT)
    Q_PROPERTY(tessellor::RowModel* recommendations READ recommendations CONSTANT)
    Q_PROPERTY(QString recommendationSortKey READ recommendationSortKey NOTIFY changed)
    Q_PROPERTY(bool recommendationSortDescending READ recommendationSortDescending NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* freeAgents READ freeAgents CONSTANT)
    Q_PROPERTY(QString freeAgentSortKey READ freeAgentSortKey NOTIFY changed)
    Q_PROPERTY(bool freeAgentSortDescending READ freeAgentSortDescending NOTIFY changed)
    Q_PROPERTY(QString positionName READ positionName NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)

public:
    void clearPage() override;

    /// A tap on a header cell of the recommendations, and of the free agents.
    Q_INVOKABLE void sortDG(const QString& column);
    Q_INVOKABLE void sortDG1(const QString& column);
    Q_INVOKABLE void pickPosition();
    Q_INVOKABLE void draftRecommended(int row);
    Q_INVOKABLE void draftFreeAgent(int row);

    /// The next pick, and whose it is.
    QString pickText() const;
    QString turnText() const;
    bool isMyTurn() const;
    bool isEvaluating() const;
    virtual bool canDraft() const { return false; }
    /// Why there is no recommendation.
    virtual QString emptyText() const;

    RowModel* needColumns() { return &_needColumns; }
    RowModel* recommendations() { return &_recommendations; }
    const QString& recommendationSortKey() const { return _recommendationSort.key; }
    bool recommendationSortDescending() const { return _recommendationSort.isDescending; }
    RowModel* freeAgents() { return &_freeAgents; }
    const QString& freeAgentSortKey() const { return _freeAgentSort.key; }
    bool freeAgentSortDescending() const { return _freeAgentSort.isDescending; }
    QString positionName() const;
    const QString& searchText() const { return _searchText; }
    void setSearchText(const QString& text);

protected:
    DraftPickPage(PageNumber number, PageHeader header, DraftRecommendations& draft);

    DraftRecommendations& draft() const { return _draft; }
    virtual bool takesPositionChoice() const { return true; }
    void updateFreeAgentsTable();

private:
    std::optional<int> nextPick() const;
    void selectFirstPosition();
    void updateDraftRecoTable();
    void showLists();
    /// Applies both sorts, and returns both lists to their first row.
    void refreshSort();

    DraftRecommendations& _draft;
    int _selectedPosition = 0;
    QString _searchText;
    HeaderSort _recommendationSort;
    HeaderSort _freeAgentSort;

    // In their own order, and unfiltered.
    RowModel::Rows _recommendationRows;
    RowModel::Rows _freeAgentRows;

    RowModel::Row _best;
    RowModel _needColumns;
    RowModel _recommendations;
    RowModel _freeAgents;
};

/// The page of a draft that follows the league's site, where the picks are made.
class DraftPicRecommendations final : public DraftPickPage {
public:
    explicit DraftPicRecommendations(DraftRecommendations& draft);
};

/// The page of a draft that is entered by hand: every row has a button that records the player as the next pick.
class ManualDraftBoard final : public DraftPickPage {
public:
    explicit ManualDraftBoard(DraftRecommendations& draft);

    /// While the draft follows the site, offers to stop that.
    void refresh() override;
    bool canDraft() const override;
    QString emptyText() const override;

private:
    bool takesPositionChoice() const override { return canDraft(); }
    void begin();
};

} // namespace tessellor
