import QtQuick
import Tessellor.Style

// Text with line breaks, bold and links. Every value in it must have been HTML-escaped.
CustomPage {
    textFormat: Text.StyledText
    linkColor: Theme.accent
}
