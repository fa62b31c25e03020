import QtQuick

PlainText {
    size: 15
    weight: Font.Bold
}
