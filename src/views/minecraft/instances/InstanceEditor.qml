import QtQuick
import QtQuick.Layouts
import Oryn.Minecraft
import Oryn.Theme

Item {
    id: root

    required property MinecraftViews views
    // Empty for a new instance.
    required property string instanceId

    readonly property InstanceEditorModel model: views.editor(root, instanceId)
    readonly property LoaderPicker loaders: model.loaders

    signal closeRequested

    component FormRow: ColumnLayout {
        property alias caption: label.text

        Layout.fillHeight: false
        spacing: 6

        PlainText {
            id: label
            size: 12
            weight: Font.DemiBold
            color: Theme.muted
        }
    }

    implicitWidth: 480
    implicitHeight: Math.max(460, form.implicitHeight + 40)

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.margins: 20
        spacing: 14

        PlainText {
            Layout.fillWidth: true
            text: root.model.title
            size: 18
            weight: Font.Bold
        }
        FormRow {
            caption: "Name"

            Field {
                Layout.fillWidth: true
                focus: true
                placeholderText: "My world"
                text: root.model.name
                onTextEdited: root.model.name = text
                onAccepted: save.press()
            }
        }
        FormRow {
            caption: "Version"

            RowLayout {
                spacing: 14

                DropDown {
                    objectName: "gameVersion"
                    Layout.fillWidth: true
                    enabled: root.model.hasVersions
                    options: root.model.versions
                    selection: root.model.versionId
                    placeholder: root.model.versionId
                    onSelected: value => root.model.versionId = value
                }
                Checkbox {
                    text: "Snapshots & old"
                    on: root.model.showSnapshots
                    accent: root.views.accent
                    onSwitched: on => root.model.showSnapshots = on
                }
            }
        }
        FormRow {
            caption: "Mod loader"

            RowLayout {
                // The same with and without the picker, so that the form stays still.
                Layout.minimumHeight: loaderVersion.implicitHeight
                spacing: 10

                ChipPicker {
                    options: root.loaders.kinds
                    selection: root.loaders.kind
                    accent: root.views.accent
                    onSelected: value => root.loaders.kind = value
                }
                DropDown {
                    id: loaderVersion
                    objectName: "loaderVersion"
                    Layout.fillWidth: true
                    visible: entries.length > 0
                    options: root.loaders.options
                    selection: root.loaders.version
                    onSelected: value => root.loaders.version = value
                }
                Spinner { visible: root.loaders.loading }
                WarningLine {
                    visible: text !== "" && !loaderVersion.visible
                    size: Theme.caption
                    text: root.loaders.warning
                }
            }
            WarningLine {
                visible: text !== "" && loaderVersion.visible
                size: Theme.caption
                text: root.loaders.warning
            }
        }
        FormRow {
            caption: "Memory: " + root.model.memoryGB + " GB"

            ValueSlider {
                objectName: "memory"
                Layout.fillWidth: true
                from: 1
                to: root.model.maxMemoryGB
                value: root.model.memoryGB
                accent: root.views.accent
                onMoved: root.model.memoryGB = Math.round(value)
            }
        }
        FormRow {
            caption: "Extra Java arguments"

            Field {
                Layout.fillWidth: true
                mono: true
                size: 12
                placeholderText: "-XX:+UseZGC"
                text: root.model.jvmArgs
                onTextEdited: root.model.jvmArgs = text
                onAccepted: save.press()
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.fillHeight: true
            Layout.maximumHeight: Infinity
            spacing: 8

            PillButton {
                Layout.alignment: Qt.AlignBottom
                text: "Cancel"
                onClicked: root.closeRequested()
            }
            PillButton {
                id: save
                Layout.alignment: Qt.AlignBottom
                enabled: root.model.canSave
                isDefault: true
                kind: PillButton.Primary
                accent: root.views.accent
                text: root.model.isNew ? "Create" : "Save"
                onClicked: {
                    root.model.save()
                    root.closeRequested()
                }
            }
        }
    }
}
