import QtQuick
import Tessellor.Style

// A player's position, in the colour that it has on every screen.
Badge {
    ink: Theme.positionColor(text)
}
