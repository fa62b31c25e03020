import Oryn.Shell
import Oryn.Theme

ConfirmDialog {
    required property WindowModel model

    title: "Quit " + model.runningNames + "?"
    message: "Closes every window, the main and all alts."
    action: "Quit all windows"
    onConfirmed: model.quitAll()
}
