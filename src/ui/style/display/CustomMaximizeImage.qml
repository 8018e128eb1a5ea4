import QtQuick
import Tessellor.Style

// The mark of a section that can be opened.
Icon {
    name: ImagesClass.named(UIIndexes.text("maximizeImageSource"))
    color: Theme.muted
}
