import QtQuick
import Tessellor.Style

// The mark of a section that can be closed.
Icon {
    name: ImagesClass.named(UIIndexes.text("minimizeImageSource"))
    color: Theme.muted
}
