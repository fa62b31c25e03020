import QtQuick
import Oryn.Theme

// A game's sign-in sheet, cut down to a user name.
Field {
    required property QtObject views
    required property SignInRequest request

    focus: true
    placeholderText: views.name + " user"
    onAccepted: views.signIn(request, text)
}
