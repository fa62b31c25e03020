#pragma once

#include "core/Error.h"
#include "platform/Desktop.h"

/// Why the Roblox app couldn't be prepared or changed.
class LauncherError : public Error {
public:
    enum class Kind { RobloxMissing, AppManagementDenied, UntrustedDownload };

    /// Where the user lifts `AppManagementDenied`.
    static constexpr auto appManagementSettings = platform::SettingsPane::AppManagement;

    explicit LauncherError(Kind kind);

    /// `AppManagementDenied` for a file operation that the system refused, and any other failure as it is:
    ///
    ///     std::rethrow_exception(LauncherError::map(std::current_exception()));
    static std::exception_ptr map(const std::exception_ptr &failure);
    static bool isAppManagementDenied(const std::exception &error);

    Kind kind;
};
