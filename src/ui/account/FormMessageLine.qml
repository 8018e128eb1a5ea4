import QtQuick
import Tessellor.Style
import Tessellor.Account

MessageLine {
    required property FormMessage message

    objectName: "msg"
    text: message.text
    isError: message.isError
}
