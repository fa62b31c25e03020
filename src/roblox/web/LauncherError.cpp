#include "roblox/web/LauncherError.h"

#include "core/Files.h"
#include "platform/Wording.h"

namespace {

QString textOf(LauncherError::Kind kind)
{
    switch (kind) {
    case LauncherError::Kind::RobloxMissing:
        return "Roblox isn't installed.";
    case LauncherError::Kind::AppManagementDenied:
        return platform::wording().appManagementDenied;
    case LauncherError::Kind::UntrustedDownload:
        return "The Roblox update didn't pass Roblox's code signature check, so it wasn't installed.";
    }
    Q_UNREACHABLE();
}

std::error_code systemCodeOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const FileError &error) {
        return error.code;
    } catch (const std::system_error &error) {
        return error.code();
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

LauncherError::LauncherError(Kind kind)
    : Error(textOf(kind))
    , kind(kind)
{
}

std::exception_ptr LauncherError::map(const std::exception_ptr &failure)
{
    const std::error_code code = systemCodeOf(failure);
    const bool isRefusal = code == std::errc::operation_not_permitted || code == std::errc::permission_denied;
    return isRefusal ? std::make_exception_ptr(LauncherError(Kind::AppManagementDenied)) : failure;
}

bool LauncherError::isAppManagementDenied(const std::exception &error)
{
    const auto *failure = dynamic_cast<const LauncherError *>(&error);
    return failure && failure->kind == Kind::AppManagementDenied;
}
