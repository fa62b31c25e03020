pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Accounts
import Oryn.Theme

ColumnLayout {
    id: root

    required property SavedServersModel servers

    signal used(string link)

    spacing: 12

    SectionLabel { text: "Saved private servers" }
    HintCard {
        visible: root.servers.rows.count === 0
        text: "Paste a private server link in Join, then press Save to keep it here."
    }
    Card {
        visible: root.servers.rows.count > 0
        padding: 6

        Repeater {
            model: root.servers.rows

            SavedServerRow {
                onUsed: root.used(entry.link)
                onRenameRequested: renaming.ask(entry.name, entry.serverId)
                onRemoveRequested: root.servers.remove(entry.serverId)
            }
        }
    }
    PromptDialog {
        id: renaming
        title: "Rename server"
        onSubmitted: (name, serverId) => root.servers.rename(serverId, name)
    }
}
