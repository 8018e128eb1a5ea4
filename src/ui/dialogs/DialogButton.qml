import QtQuick
import Tessellor.Style

// A dialog's button. The main one stands out from the neutral others.
CustomButton {
    property bool isMain: false

    chromeColor: UIIndexes.color(isMain ? "buttonBackgroundColor" : "loginPageButtonBackgroundColor")
    textColor: UIIndexes.color(isMain ? "buttonTextColor" : "loginPageButtonTextColor")
}
