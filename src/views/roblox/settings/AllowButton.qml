import QtQuick
import Oryn.Roblox.Settings
import Oryn.Theme

PillButton {
    required property AntiAFKModel model

    visible: model.offersAllow
    text: "Allow"
    kind: PillButton.Primary
    accent: Theme.robloxAccent
    onClicked: model.allow()
}
