import QtQuick
import Tessellor.Style

// Buttons side by side at equal widths. Put the main one last.
Columns {
    spacing: Theme.small
}
