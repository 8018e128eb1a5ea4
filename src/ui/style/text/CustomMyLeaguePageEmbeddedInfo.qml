import QtQuick
import Tessellor.Style

// A line of a league's row on the account page.
FilledLabel {
    color: UIIndexes.color("accountInstTextColor")
    backgroundColor: UIIndexes.color("accountInstBackgroundColor")
    font: UIIndexes.font("accountInstText")
}
