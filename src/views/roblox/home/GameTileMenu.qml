pragma ComponentBehavior: Bound

import QtQuick
import Oryn.Roblox.Home
import Oryn.Theme

AppMenu {
    id: root

    required property string placeId
    required property HomeActions actions

    signal gameRequested

    MenuEntry {
        text: "Show game & servers"
        onTriggered: root.gameRequested()
    }
    MenuEntry {
        text: "Play"
        onTriggered: root.actions.play(root.placeId)
    }
    AppMenu {
        title: "Play as"

        MenuEntry {
            text: "Roblox app sign-in"
            onTriggered: root.actions.playAsAppUser(root.placeId)
        }
        Repeater {
            model: root.actions.accounts

            MenuEntry {
                required property var entry

                text: entry.title
                onTriggered: root.actions.playAs(root.placeId, entry.accountId)
            }
        }
    }
    MenuEntry {
        shown: root.actions.altCount > 0
        text: "Send " + root.actions.altCount + " alts here · one server"
        onTriggered: root.actions.sendAlts(root.placeId)
    }
    MenuDivider {}
    MenuEntry {
        text: "Open on roblox.com"
        onTriggered: root.actions.openOnSite(root.placeId)
    }
    MenuEntry {
        text: "Copy link"
        onTriggered: Clipboard.copy(root.actions.link(root.placeId))
    }
}
