#pragma once

#include <QString>

namespace platform {

/// Every text that names something which only one of the systems has.
struct Wording {
    static Wording forMacOS();
    static Wording forLinux();

    /// %1 is the code, %2 the system's message.
    QString keychainError;
    QString removeAccountMessage;
    /// %1 is the number of accounts, %2 the number of games.
    QString accountsSummary;
    QString signInPrivacyNote;

    QString showInFinder;
    QString showRobloxInFinder;

    QString appManagementDenied;
    QString appManagementTitle;
    QString appManagementHelp;
    QString linkHandlerHelp;
    QString linkHandlerUnavailable;

    QString accessibilityAllowed;
    QString accessibilityNeeded;
    QString accessibilityForAntiAFK;
    QString accessibilityForAltWindows;
    QString altWindowSizeHelp;
    QString backgroundPriorityHelp;
    QString disableShadowsHelp;

    /// %1 is the runtime's component.
    QString noJavaRuntime;
};

/// This system's wording.
const Wording &wording();

} // namespace platform
