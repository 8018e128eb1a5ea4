import QtQuick
import Tessellor.Style

// A label of the account page.
FilledLabel {
    color: UIIndexes.color("accountPageTextColor")
    backgroundColor: UIIndexes.color("accountPageBackgroundColor")
    font: UIIndexes.font("accountPageText")
}
