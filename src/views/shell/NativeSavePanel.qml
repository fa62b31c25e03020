import QtQuick
import QtQuick.Dialogs

FileDialog {
    required property url suggestion

    signal chosen(url file)

    selectedFile: suggestion
    fileMode: FileDialog.SaveFile
    nameFilters: ["Plain text (*.txt)"]
    defaultSuffix: "txt"
    onAccepted: chosen(selectedFile)
    Component.onCompleted: open()
}
