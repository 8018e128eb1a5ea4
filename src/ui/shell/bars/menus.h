#pragma once

#include "ui/style/popup_controller.h"
#include "ui/style/row_model.h"

#include <functional>
#include <vector>

namespace tessellor {

/// A short list of commands. Its entries are decided when it is made, and it is gone after one of them is chosen.
class MenuPopup : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(tessellor::RowModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool belongsToTabBar MEMBER _belongsToTabBar CONSTANT)

public:
    Q_INVOKABLE void choose(int index);
    RowModel* rows() { return &_rows; }

protected:
    enum class Anchor { Header, TabBar };

    explicit MenuPopup(Anchor anchor);
    void add(const char* id, const char* caption, const char* icon, std::function<void()> action);
    /// About, log off and exit.
    void addCommonEntries();

private:
    bool _belongsToTabBar;
    RowModel _rows;
    std::vector<std::function<void()>> _actions;
};

/// Leads to the pages that no tab reaches.
class TopMenu final : public MenuPopup {
public:
    TopMenu();
};

/// The menu of the registration screens.
class TopregistrationMenu final : public MenuPopup {
public:
    TopregistrationMenu();
};

/// The two trade pages, behind the last tab of the season's bar.
class TabbedSubMenuInSeason final : public MenuPopup {
public:
    TabbedSubMenuInSeason();
};

namespace Menu {
/// Sets the roster states and league types that the start-up run accepts and the set-up popups offer.
void RefreshMenu();
} // namespace Menu

} // namespace tessellor
