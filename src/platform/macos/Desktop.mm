#include "platform/macos/Mac.h"

#include <stdexcept>

namespace platform::mac {

namespace {

class MacDesktop : public Desktop {
public:
    void openURL(const QString &url) override
    {
        @autoreleasepool {
            if (NSURL *link = linkURL(url))
                [NSWorkspace.sharedWorkspace openURL:link];
        }
    }

    void openPath(const QString &path) override
    {
        @autoreleasepool {
            if (NSURL *file = fileURL(path))
                [NSWorkspace.sharedWorkspace openURL:file];
        }
    }

    void reveal(const QString &path) override
    {
        @autoreleasepool {
            if (NSURL *file = fileURL(path))
                [NSWorkspace.sharedWorkspace activateFileViewerSelectingURLs:@[ file ]];
        }
    }

    bool hasSettingsPanes() const override { return true; }

    void openSettings(SettingsPane pane) override
    {
        openURL(pane == SettingsPane::Accessibility
                    ? "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility"
                    : "x-apple.systempreferences:com.apple.preference.security?Privacy_AppBundles");
    }

    bool canHandleLinks() const override
    {
        @autoreleasepool {
            return [NSBundle.mainBundle.bundleURL.pathExtension isEqualToString:@"app"];
        }
    }

    bool isLinkHandler(const QString &scheme) const override
    {
        @autoreleasepool {
            NSURL *handler = [NSWorkspace.sharedWorkspace URLForApplicationToOpenURL:linkURL(scheme + ":x")];
            return
                [handler.URLByStandardizingPath.path isEqual:NSBundle.mainBundle.bundleURL.URLByStandardizingPath.path];
        }
    }

    void setLinkHandler(const QString &scheme, const std::optional<QString> &path) override
    {
        @autoreleasepool {
            NSURL *handler = path ? fileURL(*path) : NSBundle.mainBundle.bundleURL;
            if (!handler)
                throw std::runtime_error("That application can't be found.");
            NSString *name = scheme.toNSString();
            waitFor(^(Completion done) {
                [NSWorkspace.sharedWorkspace setDefaultApplicationAtURL:handler
                                                   toOpenURLsWithScheme:name
                                                      completionHandler:done];
            });
        }
    }
};

} // namespace

std::unique_ptr<Desktop> makeDesktop()
{
    return std::make_unique<MacDesktop>();
}

} // namespace platform::mac
