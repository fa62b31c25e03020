pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Manage
import Oryn.Theme

Item {
    id: root

    required property ManageAccountModel sheet
    readonly property AppearanceModel model: sheet.appearance(root)

    ScrollPage {
        id: scroll
        anchors.fill: parent
        padding: 18
        spacing: 14

        LookControls {
            model: root.model
            onCopyRequested: (key, title) => {
                copying.source = title
                copying.ask(key)
            }
        }

        SectionLabel { text: "Wearing · " + root.model.items.count }
        Spinner {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 20
            visible: !root.model.loaded && root.model.failure === ""
            size: 24
        }
        LoadFailure {
            Layout.fillWidth: true
            Layout.margins: 20
            text: root.model.loaded ? "" : root.model.failure
            onRetry: root.model.refresh()
        }
        Empty {
            visible: root.model.loaded && !worn.visible
            text: "Nothing worn."
        }
        LookGrid {
            id: worn
            page: scroll
            visible: root.model.items.count > 0
            enabled: !root.model.busy

            Repeater {
                model: root.model.items

                LookCell {
                    id: wornCell
                    grid: worn
                    height: 117

                    Item {
                        LookFace {
                            width: parent.width
                            entry: wornCell.entry
                        }
                        IconButton {
                            anchors.right: parent.right
                            side: 22
                            symbol: "xmark.circle.fill"
                            tip: "Take off"
                            fill: "transparent"
                            onClicked: root.model.takeOff(wornCell.entry.key)
                        }
                    }
                }
            }
        }

        // Not asked for while the look couldn't be loaded.
        SectionLabel {
            visible: root.model.loaded || root.model.failure === ""
            text: "Outfits · " + root.model.outfits.count
        }
        Spinner {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 20
            visible: !root.model.outfitsLoaded && root.model.failure === ""
            size: 24
        }
        LoadFailure {
            Layout.fillWidth: true
            Layout.margins: 20
            text: root.model.loaded && !root.model.outfitsLoaded ? root.model.failure : ""
            onRetry: root.model.refresh()
        }
        Empty {
            visible: root.model.outfitsLoaded && !outfits.visible
            text: "No saved outfits. Save some in the Roblox avatar editor."
        }
        LookGrid {
            id: outfits
            page: scroll
            visible: root.model.outfits.count > 0
            enabled: !root.model.busy

            Repeater {
                model: root.model.outfits

                LookCell {
                    id: outfitCell
                    grid: outfits
                    height: 101

                    Pressable {
                        id: outfit
                        tip: "Wear " + outfitCell.entry.name
                        onClicked: root.model.wear(outfitCell.entry.key)

                        contentItem: LookFace {
                            entry: outfitCell.entry
                            opacity: outfit.hovered && outfit.enabled ? 0.85 : 1
                        }
                    }
                }
            }
        }
    }
    ConfirmDialog {
        id: copying

        property string source

        title: "Give " + root.sheet.title + " " + source + "'s look?"
        message: "Replaces what " + root.sheet.title + " is wearing now."
        action: "Copy look"
        destructive: false
        onConfirmed: key => root.model.copyFrom(key)
    }
}
