import QtQuick
import Tessellor.Style

// The large line that a page or a form begins with.
PlainLabel {
    font: Theme.headingFont
}
