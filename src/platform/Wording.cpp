/*
 * Holds the user-visible texts that differ between macOS and Linux, as two complete values of the
 * same type. Both functions fill the same fields, so a caller can pick a field without asking
 * which system it runs on. The initializers must follow the order in which the fields are
 * declared, and a field left out would compile to an empty text.
 */
#include "platform/Wording.h"

namespace platform {

// The placeholders are part of the contract with the callers that fill them in: with code 5 and
// message "Denied", `keychainError` becomes "Keychain error 5: Denied". A changed text must keep
// the same numbers with the same meaning, here and in `forLinux`.
Wording Wording::forMacOS()
{
    // Neighbouring literals are joined without a separator, so a text that is split over lines
    // needs its space inside one of the quotes, as after "Privacy & ".
    return {
        .keychainError = "Keychain error %1: %2",
        .removeAccountMessage = "Deletes the saved session from your Keychain. You can sign in again later.",
        .accountsSummary = "%1 accounts across %2 games · sessions in your macOS Keychain",
        .signInPrivacyNote = "Oryn keeps only the session token, encrypted in your macOS Keychain.",
        .showInFinder = "Show in Finder",
        .showRobloxInFinder = "Show Roblox in Finder",
        .appManagementDenied = "macOS blocked changes to Roblox.app. Allow Oryn in System Settings → Privacy & "
                               "Security → App Management, then relaunch.",
        .appManagementTitle = "App Management permission",
        .appManagementHelp = "Required to write FastFlags and mods into Roblox.app.",
        .linkHandlerHelp = "Website Play buttons go through the launcher so tweaks apply. macOS asks to confirm.",
        .linkHandlerUnavailable = "Only available in the built .app.",
        .accessibilityAllowed = "Accessibility allowed",
        .accessibilityNeeded = "Needs Accessibility permission",
        .accessibilityForAntiAFK =
            "Anti-AFK is paused until this is on. Allow Oryn in System Settings › Privacy & Security › Accessibility. "
            "If it's already listed and on, remove it with − and add it again.",
        .accessibilityForAltWindows =
            "Allow Oryn in System Settings › Privacy & Security › Accessibility to resize alt windows.",
        .altWindowSizeHelp = "Alt windows leave full screen and shrink to this size, cascaded. Tiny is 320×200 and "
                             "draws the least. Applies to open alts too. Needs Accessibility permission.",
        .backgroundPriorityHelp = "Alts run at macOS background priority: lowest CPU and disk, so your main and other "
                                  "apps go first. Applies to open alts too.",
        .disableShadowsHelp = "Big FPS gain on older Macs",
        .noJavaRuntime = "Mojang has no Java runtime %1 for this Mac.",
    };
}

// The fields are named after macOS features, but the texts here name what takes their place:
// `showInFinder` speaks of Files, and the `accessibility` fields speak of an X11 session or X
// server extensions instead of a permission. Reword by what the user has to do on Linux, not by
// the field's name.
Wording Wording::forLinux()
{
    // Some texts repeat facts that `forMacOS` states too, such as the 320×200 of the Tiny size, so
    // a change to such a fact has to be made in both places.
    return {
        .keychainError = "Keyring error %1: %2",
        .removeAccountMessage = "Deletes the saved session from your keyring. You can sign in again later.",
        .accountsSummary = "%1 accounts across %2 games · sessions in your keyring",
        .signInPrivacyNote = "Oryn keeps only the session token, encrypted in your keyring.",
        .showInFinder = "Show in Files",
        .showRobloxInFinder = "Show Roblox in Files",
        .appManagementDenied =
            "Oryn isn't allowed to change the Roblox app. Give your user write access to its folder, then relaunch.",
        .appManagementTitle = "Write access",
        .appManagementHelp = "Required to write FastFlags and mods into the Roblox app's folder.",
        .linkHandlerHelp = "Website Play buttons go through the launcher so tweaks apply.",
        .linkHandlerUnavailable = "Only available once Oryn is installed.",
        .accessibilityAllowed = "Window control available",
        .accessibilityNeeded = "Needs an X11 session",
        .accessibilityForAntiAFK =
            "Anti-AFK is paused: it needs an X server with the XTEST and ScreenSaver extensions.",
        .accessibilityForAltWindows = "Oryn can resize alt windows only in an X11 session.",
        .altWindowSizeHelp = "Alt windows leave full screen and shrink to this size, cascaded. Tiny is 320×200 and "
                             "draws the least. Applies to open alts too. Needs an X11 session.",
        .backgroundPriorityHelp = "Alts run at background priority for CPU and disk, so your main and other apps go "
                                  "first. Applies to open alts too.",
        .disableShadowsHelp = "Big FPS gain on older computers",
        .noJavaRuntime = "Mojang has no Java runtime %1 for this computer.",
    };
}

} // namespace platform
