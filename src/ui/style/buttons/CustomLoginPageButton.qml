import QtQuick
import Tessellor.Style

// The neutral button of dialogs.
CustomButton {
    chromeColor: UIIndexes.color("loginPageButtonBackgroundColor")
    textColor: UIIndexes.color("loginPageButtonTextColor")
    font: UIIndexes.font("loginPageButtonText")
}
