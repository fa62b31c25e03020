import QtQuick
import Oryn.Theme

// Shows the view that `registry` has under `name`, made afresh whenever the name changes.
Loader {
    required property ViewRegistry registry
    property string name
    // What the view starts with, beside its `views`.
    property var properties: ({})
    property bool complete: false

    function load() {
        source = ""
        if (registry.has(name))
            setSource(registry.source(name), Object.assign({views: registry.views(name)}, properties))
    }

    focus: true
    onNameChanged: if (complete) load()
    Component.onCompleted: {
        complete = true
        load()
    }
}
