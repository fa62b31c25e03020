pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Oryn.Roblox.Accounts
import Oryn.Theme

// What the join field's text leads to, or why it leads nowhere.
RowLayout {
    id: root

    required property JoinField field

    spacing: 6

    Lazy {
        active: root.field.state === JoinField.Resolving

        Spinner { size: 12 }
    }
    IconLabel {
        Layout.fillWidth: true
        text: root.field.status
        size: 12
        symbol: root.field.state === JoinField.Readable ? "checkmark.circle.fill"
              : root.field.state === JoinField.Failed ? "exclamationmark.circle.fill" : ""
        color: root.field.state === JoinField.Readable ? Theme.success
             : root.field.state === JoinField.Failed ? Theme.danger
             : root.field.state === JoinField.Resolving ? Theme.muted : Theme.faint
    }
}
