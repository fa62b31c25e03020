import Oryn.Accounts
import Oryn.Theme

ChipPicker {
    required property AccountActions actions

    options: actions.sortOptions
    selection: actions.sort
    onSelected: sort => actions.sort = sort
}
