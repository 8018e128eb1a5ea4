#pragma once

#include "ui/style/row_model.h"

#include <QString>

#include <vector>

namespace tessellor {

/// Rows that the user ticks on and off. Each has an "id" and says whether it is "ticked".
class TickList : public tessellor::RowModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")

public:
    /// The league's used positions by their "name", all ticked.
    void listPositions();
    /// The same for the user's opponents.
    void listOpponents();

    Q_INVOKABLE void toggle(int index) { setValue(index, "ticked", !at(index).value("ticked").toBool()); }

    template <class List = std::vector<int>>
    List tickedIDs() const {
        List ids;
        for (const Row& row : rows()) {
            if (row["ticked"].toBool())
                ids.push_back(row["id"].value<typename List::value_type>());
        }
        return ids;
    }
};

/// The real teams other than the user's, in the league's order.
std::vector<int> opposingTeamIDs();

} // namespace tessellor
