#pragma once

#include "platform/signal.h"
#include "ui/style/popup_controller.h"
#include "ui/style/row_model.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace tessellor {

/// Asks for one choice among a few: what opens when a `PickerField` is tapped. It closes when the league's work ends,
/// since its choices may belong to that league.
class DropdownPopup : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QString titleText MEMBER _titleText CONSTANT)
    Q_PROPERTY(tessellor::RowModel* rows READ rows CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex CONSTANT)

public:
    struct Choice {
        QString text;
        QVariant value;
    };
    /// Not called when the user backs out.
    using Handler = std::function<void(const Choice&)>;

    /// `selectedItem` is the text of the current choice. It is marked if exactly one row has it.
    static DropdownPopup& choose(const QString& titleText, std::vector<Choice> choices, const QString& selectedItem,
                                 Handler onChosen);
    /// Each text is its own value.
    static DropdownPopup& choose(const QString& titleText, const QStringList& texts, const QString& selectedItem,
                                 Handler onChosen);

    DropdownPopup(QString titleText, std::vector<Choice> choices, const QString& selectedItem, Handler onChosen);

    Q_INVOKABLE void closePopup(int index);

    RowModel* rows() { return &_rows; }
    /// -1 for none.
    int selectedIndex() const { return _selectedIndex; }

private:
    QString _titleText;
    std::vector<Choice> _choices;
    Handler _onChosen;
    RowModel _rows;
    int _selectedIndex = -1;
    Subscription _leagueWorkEnding;
};

} // namespace tessellor
