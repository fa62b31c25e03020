#include "platform/macos/Mac.h"

#include <QDir>
#include <stdexcept>

/// Takes links from the system as text. Qt's own handler passes them through QUrl, which rewrites their escapes and
/// refuses the likes of roblox://placeId=1.
@interface OrynLinkReceiver : NSObject
@property (nonatomic, assign) platform::Workspace *workspace;
- (void)install:(NSNotification *)notification;
@end

@implementation OrynLinkReceiver

- (void)install:(NSNotification *)__unused notification
{
    [NSAppleEventManager.sharedAppleEventManager setEventHandler:self
                                                     andSelector:@selector(receive:reply:)
                                                   forEventClass:kInternetEventClass
                                                      andEventID:kAEGetURL];
}

- (void)receive:(NSAppleEventDescriptor *)event reply:(NSAppleEventDescriptor *)__unused reply
{
    Q_EMIT self.workspace->linkReceived(
        QString::fromNSString([event paramDescriptorForKeyword:keyDirectObject].stringValue));
}

@end

namespace platform::mac {

namespace {

NSRunningApplication *withPid(Pid pid)
{
    return [NSRunningApplication runningApplicationWithProcessIdentifier:pid];
}

std::optional<RunningApplication> describe(NSRunningApplication *application)
{
    if (!application || application.terminated)
        return std::nullopt;
    return RunningApplication{
        .pid = application.processIdentifier,
        .bundleId = QString::fromNSString(application.bundleIdentifier),
        .regular = application.activationPolicy == NSApplicationActivationPolicyRegular,
    };
}

class MacWorkspace : public Workspace {
public:
    MacWorkspace()
    {
        NSNotificationCenter *center = NSWorkspace.sharedWorkspace.notificationCenter;
        for (NSNotificationName name in @[
                 NSWorkspaceDidLaunchApplicationNotification, NSWorkspaceDidTerminateApplicationNotification,
                 NSWorkspaceDidActivateApplicationNotification
             ]) {
            id observer = [center addObserverForName:name
                                              object:nil
                                               queue:NSOperationQueue.mainQueue
                                          usingBlock:^(NSNotification *) { Q_EMIT applicationsChanged(); }];
            [m_observers addObject:observer];
        }

        // Qt installs its own handler when the launch is about to finish, and which of the two observers of that
        // moment comes last is nowhere promised. Installing ours again once the launch has finished makes it the one
        // that takes every later link.
        m_links.workspace = this;
        [m_links install:nil];
        for (NSNotificationName name in
             @[ NSApplicationWillFinishLaunchingNotification, NSApplicationDidFinishLaunchingNotification ]) {
            [NSNotificationCenter.defaultCenter addObserver:m_links selector:@selector(install:) name:name object:nil];
        }
    }

    ~MacWorkspace() override
    {
        for (id observer in m_observers)
            [NSWorkspace.sharedWorkspace.notificationCenter removeObserver:observer];
        [NSNotificationCenter.defaultCenter removeObserver:m_links];
        [NSAppleEventManager.sharedAppleEventManager removeEventHandlerForEventClass:kInternetEventClass
                                                                          andEventID:kAEGetURL];
    }

    std::optional<QString> application(const QString &bundleId) const override
    {
        @autoreleasepool {
            NSURL *url = [NSWorkspace.sharedWorkspace URLForApplicationWithBundleIdentifier:bundleId.toNSString()];
            return url ? std::optional(QString::fromNSString(url.path)) : std::nullopt;
        }
    }

    QImage icon(const QString &bundleId) const override
    {
        @autoreleasepool {
            const auto path = application(bundleId);
            NSImage *image = path ? [NSWorkspace.sharedWorkspace iconForFile:path->toNSString()] : nil;
            NSRect size = NSMakeRect(0, 0, 256, 256);
            CGImageRef pixels = [image CGImageForProposedRect:&size context:nil hints:nil];
            if (!pixels)
                return {};
            NSBitmapImageRep *bitmap = [[NSBitmapImageRep alloc] initWithCGImage:pixels];
            return QImage::fromData(QByteArray::fromNSData([bitmap representationUsingType:NSBitmapImageFileTypePNG
                                                                                properties:@{}]));
        }
    }

    QString applicationSupport(const QString &) const override
    {
        return QDir::homePath() + "/Library/Application Support";
    }

    QList<RunningApplication> running(const QString &bundleId) const override
    {
        @autoreleasepool {
            NSString *wanted = bundleId.toNSString();
            QList<RunningApplication> found;
            for (NSRunningApplication *candidate in NSWorkspace.sharedWorkspace.runningApplications) {
                if (![candidate.bundleIdentifier isEqualToString:wanted])
                    continue;
                if (const auto described = describe(candidate))
                    found << *described;
            }
            return found;
        }
    }

    std::optional<RunningApplication> runningApplication(Pid pid) const override
    {
        @autoreleasepool {
            return describe(withPid(pid));
        }
    }

    void terminate(Pid pid) override
    {
        @autoreleasepool {
            [withPid(pid) terminate];
        }
    }

    void forceTerminate(Pid pid) override
    {
        @autoreleasepool {
            [withPid(pid) forceTerminate];
        }
    }

    void open(const QString &path, const std::optional<QString> &link) override
    {
        @autoreleasepool {
            NSURL *bundle = fileURL(path);
            if (!bundle)
                throw std::runtime_error("That application can't be found.");
            NSURL *url = link ? linkURL(*link) : nil;
            if (link && !url)
                throw std::runtime_error("That link can't be opened.");
            NSWorkspaceOpenConfiguration *configuration = [NSWorkspaceOpenConfiguration configuration];
            configuration.activates = YES;
            waitFor(^(Completion done) {
                void (^opened)(NSRunningApplication *, NSError *) =
                    ^(NSRunningApplication *, NSError *error) { done(error); };
                NSWorkspace *shared = NSWorkspace.sharedWorkspace;
                if (url)
                    [shared openURLs:@[ url ]
                        withApplicationAtURL:bundle
                               configuration:configuration
                           completionHandler:opened];
                else
                    [shared openApplicationAtURL:bundle configuration:configuration completionHandler:opened];
            });
        }
    }

private:
    NSMutableArray *m_observers = [NSMutableArray new];
    OrynLinkReceiver *m_links = [OrynLinkReceiver new];
};

} // namespace

std::unique_ptr<Workspace> makeWorkspace()
{
    return std::make_unique<MacWorkspace>();
}

} // namespace platform::mac
