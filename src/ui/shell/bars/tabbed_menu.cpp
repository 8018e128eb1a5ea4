/*
 * Picks the tab bar for a page from two constant tables and turns taps into navigation or the
 * trade menu. `showFor()` sets the table pointer and the rows together, so a row's index is also
 * its index in the table, which `SetSelectedItem()` and `tap()` rely on.
 */
#include "ui/shell/bars/tabbed_menu.h"

#include "league/setup/enumerations.h"
#include "ui/shell/bars/menus.h"
#include "ui/shell/home_view.h"
#include "ui/shell/shell_links.h"

#include <algorithm>
#include <optional>
#include <span>

namespace tessellor {

struct TabbedMenu::Tab {
    const char* id;
    const char* caption;
    const char* icon;
    std::optional<PageNumber> page; ///< None for the tab that opens the menu of the trade pages.
};

namespace {

using enum PageNumber;
using Bar = std::span<const TabbedMenu::Tab>;

constexpr TabbedMenu::Tab DRAFT_BAR[] = {
    {"page2", "My team", "trophy", MyTeam},
    {"page1", "Board", "board", DraftBoard},
    {"page3", "Best picks", "star", DraftPickRecommendations},
    {"page4", "Manual", "edit", ManualDraftBoard},
};

constexpr TabbedMenu::Tab IN_SEASON_BAR[] = {
    {"page1", "Home", "trophy", Home},
    {"page2", "Lineup", "lineup", Lineup},
    {"page3", "Waivers", "waivers", Waivers},
    {"page4", "Trades", "trade", std::nullopt},
};

Bar barOf(PageNumber page, const QString& rosterState) {
    // These two pages take the bar of the roster state, and none in any other state. The rest are
    // placed by ranges of `PageNumber`, so reordering its enumerators changes which bar a page
    // gets.
    if (page == MyTeam || page == Home) {
        if (rosterState == RosterState::DRAFT)
            return DRAFT_BAR;
        return rosterState == RosterState::INSEASON ? Bar(IN_SEASON_BAR) : Bar();
    }
    if (page >= DraftPickRecommendations && page <= ManualDraftBoard)
        return DRAFT_BAR;
    return page >= Lineup && page <= TradeDesk ? Bar(IN_SEASON_BAR) : Bar();
}

// The bar must not be empty, since both fallbacks read an element of it.
const TabbedMenu::Tab& tabOf(PageNumber page, Bar bar) {
    // Both pages stand for the first tab, so `MyTeam` shown in season selects "Home".
    if (page == MyTeam || page == Home)
        return bar.front();
    const auto tab = std::ranges::find(bar, std::optional(page), &TabbedMenu::Tab::page);
    // A page without a tab of its own counts as part of the last one; in season that is "Trades",
    // whose empty page matches no number.
    return tab == bar.end() ? bar.back() : *tab;
}

} // namespace

void TabbedMenu::showFor(PageNumber page, const QString& rosterState) {
    const Bar bar = barOf(page, rosterState);
    // The tables are constants, so the pointer stays valid. For an empty bar there are no rows,
    // and it is not read.
    _tabs = bar.data();
    RowModel::Rows rows;
    for (const Tab& tab : bar)
        rows.push_back({{"id", tab.id}, {"caption", tab.caption}, {"icon", tab.icon}, {"selected", false}});
    _rows.setRows(std::move(rows));
    if (!bar.empty())
        SetSelectedItem(tabOf(page, bar).id);
}

void TabbedMenu::SetSelectedItem(const QString& id) {
    // Writing every row also clears the tab selected before.
    for (int index = 0; index < _rows.count(); ++index)
        _rows.setValue(index, "selected", id == _tabs[index].id);
}

void TabbedMenu::tap(int index) {
    if (index < 0 || index >= _rows.count())
        return;
    const std::optional<PageNumber> page = _tabs[index].page;
    if (!page) {
        showPopup<TabbedSubMenuInSeason>();
        return;
    }
    // The click is marked before navigating, because `pageNavigation()` runs the draft's hooks
    // before it returns.
    if ((page == DraftPickRecommendations || page == ManualDraftBoard) && DraftControl::exists())
        DraftControl::instance().markTabClick();
    homeView().pageNavigation(*page, false);
}

} // namespace tessellor
