#pragma once

#include <QString>
#include <optional>

namespace platform {

enum class SettingsPane { Accessibility, AppManagement };

/// The browser, the file manager, the Trash and the link handlers. Any thread may call.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Hands exactly this text to the scheme's handler. The `open` functions don't wait and report nothing.
    virtual void openURL(const QString &url) = 0;
    virtual void openPath(const QString &path) = 0;
    /// Shows the item in its folder.
    virtual void reveal(const QString &path) = 0;
    /// False when the item is still in its place.
    virtual bool moveToTrash(const QString &path);

    /// Linux has none of the panes, so a page offers no button for them.
    virtual bool hasSettingsPanes() const = 0;
    virtual void openSettings(SettingsPane pane) = 0;

    /// Whether the system knows this program (as a bundle, or by its desktop entry) and so can hand it links.
    virtual bool canHandleLinks() const = 0;
    /// Whether this program is the scheme's default handler. May block for a moment.
    virtual bool isLinkHandler(const QString &scheme) const = 0;
    /// Makes the application at `path`, or this program when there is none, the scheme's default handler.
    /// Blocks, on macOS until the user has confirmed, so it belongs on a worker thread. Throws `std::runtime_error`.
    virtual void setLinkHandler(const QString &scheme, const std::optional<QString> &path) = 0;
};

} // namespace platform
