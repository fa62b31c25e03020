/*
 * Declares the Linux implementation of the `Desktop` interface, which opens, reveals and trashes
 * paths and manages link handlers; settings panes don't exist here, so asking to open one has no
 * effect.
 */
#pragma once

#include "platform/Desktop.h"

namespace platform {

/// Through xdg-open and xdg-mime, as found on PATH.
class XdgDesktop : public Desktop {
public:
    void openURL(const QString &url) override;
    void openPath(const QString &path) override;
    void reveal(const QString &path) override;
    bool moveToTrash(const QString &path) override;
    bool hasSettingsPanes() const override { return false; }
    void openSettings(SettingsPane) override {}
    bool canHandleLinks() const override;
    bool isLinkHandler(const QString &scheme) const override;
    void setLinkHandler(const QString &scheme, const std::optional<QString> &path) override;
};

} // namespace platform
