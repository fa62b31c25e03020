#include "platform/macos/Mac.h"

#import <ApplicationServices/ApplicationServices.h>

namespace platform::mac {

namespace {

// Accessibility elements and values are held as `id`, so that they are released like any other object.

/// The system would wait about six seconds for a client that hangs, and anti-AFK asks every client several times a
/// pass. A window that doesn't answer within this is treated like one that isn't there.
constexpr float messagingTimeout = 1.0F;

id withTimeout(id element)
{
    if (element)
        AXUIElementSetMessagingTimeout((__bridge AXUIElementRef)element, messagingTimeout);
    return element;
}

id applicationElement(Pid pid)
{
    return withTimeout(CFBridgingRelease(AXUIElementCreateApplication(pid)));
}

id attribute(id element, CFStringRef name)
{
    CFTypeRef value = nullptr;
    if (!element || AXUIElementCopyAttributeValue((__bridge AXUIElementRef)element, name, &value) != kAXErrorSuccess)
        return nil;
    return CFBridgingRelease(value);
}

bool setAttribute(id element, CFStringRef name, id value)
{
    return element && value
        && AXUIElementSetAttributeValue((__bridge AXUIElementRef)element, name, (__bridge CFTypeRef)value)
               == kAXErrorSuccess;
}

id standardWindow(Pid pid)
{
    id windows = attribute(applicationElement(pid), kAXWindowsAttribute);
    if (![windows isKindOfClass:NSArray.class])
        return nil;
    for (id window in (NSArray *)windows) {
        // A timeout belongs to the element that it was set on, so each window gets its own.
        if ([attribute(withTimeout(window), kAXSubroleAttribute) isEqual:NSAccessibilityStandardWindowSubrole])
            return window;
    }
    return nil;
}

class AccessibilityWindows : public Windows {
public:
    bool isTrusted() const override { return AXIsProcessTrusted(); }

    std::optional<QRect> workArea() const override
    {
        @autoreleasepool {
            NSScreen *screen = NSScreen.mainScreen;
            NSScreen *primary = NSScreen.screens.firstObject;
            if (!screen || !primary)
                return std::nullopt;
            // Screens are measured upward from the primary one's bottom edge.
            const NSRect area = screen.visibleFrame;
            return QRectF(NSMinX(area), NSMaxY(primary.frame) - NSMaxY(area), NSWidth(area), NSHeight(area)).toRect();
        }
    }

    std::optional<WindowState> window(Pid pid) const override
    {
        @autoreleasepool {
            id element = standardWindow(pid);
            if (!element)
                return std::nullopt;
            WindowState state;
            state.fullScreen = [attribute(element, CFSTR("AXFullScreen")) isEqual:@YES];
            id value = attribute(element, kAXSizeAttribute);
            CGSize size = CGSizeZero;
            if (value && CFGetTypeID((__bridge CFTypeRef)value) == AXValueGetTypeID()
                && AXValueGetValue((__bridge AXValueRef)value, kAXValueTypeCGSize, &size))
                state.size = QSizeF::fromCGSize(size).toSize();
            return state;
        }
    }

    void leaveFullScreen(Pid pid) override
    {
        @autoreleasepool {
            setAttribute(standardWindow(pid), CFSTR("AXFullScreen"), @NO);
        }
    }

    void setFrame(Pid pid, const QRect &frame) override
    {
        @autoreleasepool {
            id element = standardWindow(pid);
            const CGRect rect = frame.toCGRect();
            setAttribute(element, kAXPositionAttribute,
                         CFBridgingRelease(AXValueCreate(kAXValueTypeCGPoint, &rect.origin)));
            setAttribute(element, kAXSizeAttribute, CFBridgingRelease(AXValueCreate(kAXValueTypeCGSize, &rect.size)));
        }
    }

    std::optional<Pid> frontmost() const override
    {
        @autoreleasepool {
            NSRunningApplication *application = NSWorkspace.sharedWorkspace.frontmostApplication;
            return application ? std::optional<Pid>(application.processIdentifier) : std::nullopt;
        }
    }

    void activate(Pid pid) override
    {
        @autoreleasepool {
            [[NSRunningApplication runningApplicationWithProcessIdentifier:pid] activateWithOptions:0];
        }
    }

    bool raise(Pid pid) override
    {
        @autoreleasepool {
            return setAttribute(applicationElement(pid), kAXFrontmostAttribute, @YES);
        }
    }
};

} // namespace

std::unique_ptr<Windows> makeWindows()
{
    return std::make_unique<AccessibilityWindows>();
}

} // namespace platform::mac
