/*
 * Offers a list of choices as rows and hands the tapped one to the caller's handler. Both `choose`
 * overloads end in the same `showPopup` call. Rows are built once, in the order of `_choices`, so
 * a row's index also finds its choice.
 */
#include "ui/shell/popups/dropdown_popup.h"

#include "startup/start_up.h"

#include <algorithm>

namespace tessellor {

DropdownPopup& DropdownPopup::choose(const QString& titleText, std::vector<Choice> choices, const QString& selectedItem,
                                     Handler onChosen) {
    return showPopup<DropdownPopup>(titleText, std::move(choices), selectedItem, std::move(onChosen));
}

DropdownPopup& DropdownPopup::choose(const QString& titleText, const QStringList& texts, const QString& selectedItem,
                                     Handler onChosen) {
    std::vector<Choice> choices;
    for (const QString& text : texts)
        choices.push_back({text, text});
    return choose(titleText, std::move(choices), selectedItem, std::move(onChosen));
}

// Without a `StartUp` instance there is no signal to follow, so the subscription is made from
// null.
DropdownPopup::DropdownPopup(QString titleText, std::vector<Choice> choices, const QString& selectedItem,
                             Handler onChosen)
    : PopupController("Shell/DropdownPopupView", Modality::Modal, Dismissal::BackKeyOrOutsidePress),
      _titleText(std::move(titleText)),
      _choices(std::move(choices)),
      _onChosen(std::move(onChosen)),
      _leagueWorkEnding(StartUp::exists() ? StartUp::leagueWorkEnding().connect([this] { close(); }) : nullptr) {
    // A text that occurs twice can't tell which row is meant: for A, B, B the selected text A
    // gives index 0, while B leaves -1.
    if (std::ranges::count(_choices, selectedItem, &Choice::text) == 1)
        _selectedIndex = static_cast<int>(std::ranges::find(_choices, selectedItem, &Choice::text) - _choices.begin());
    RowModel::Rows rows;
    rows.reserve(_choices.size());
    for (const Choice& choice : _choices)
        rows.push_back({{"text", choice.text}});
    _rows.setRows(std::move(rows));
}

void DropdownPopup::closePopup(int index) {
    // A tap that arrives after closing, or outside the rows, is dropped without reaching the
    // handler.
    if (!isOpen() || index < 0 || index >= _rows.count())
        return;
    // Closing comes first, so the handler runs with this popup no longer open.
    close();
    _onChosen(_choices[index]);
}

} // namespace tessellor
