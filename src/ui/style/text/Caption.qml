import QtQuick
import Tessellor.Style

// A quiet remark under or beside the thing it explains.
PlainLabel {
    color: Theme.muted
    font: Theme.captionFont
    lineHeight: 1.15
}
