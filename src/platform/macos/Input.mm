#include "platform/macos/Mac.h"

#import <ApplicationServices/ApplicationServices.h>

namespace platform::mac {

namespace {

CGKeyCode codeOf(Key key)
{
    switch (key) {
    case Key::Space:
        return 49;
    case Key::Left:
        return 123;
    case Key::Right:
        return 124;
    }
    Q_UNREACHABLE();
}

void post(Key key, bool down)
{
    CGEventSourceRef source = CGEventSourceCreate(kCGEventSourceStateHIDSystemState);
    if (CGEventRef event = CGEventCreateKeyboardEvent(source, codeOf(key), down)) {
        CGEventPost(kCGHIDEventTap, event);
        CFRelease(event);
    }
    if (source)
        CFRelease(source);
}

class QuartzInput : public Input {
public:
    bool isTrusted() const override { return AXIsProcessTrusted(); }

    bool requestTrust() override
    {
        @autoreleasepool {
            NSDictionary *options = @{(__bridge NSString *)kAXTrustedCheckOptionPrompt : @YES};
            return AXIsProcessTrustedWithOptions((__bridge CFDictionaryRef)options);
        }
    }

    void keyDown(Key key) override { post(key, true); }
    void keyUp(Key key) override { post(key, false); }

    std::chrono::milliseconds idleTime() const override
    {
        const std::chrono::duration<double> seconds(
            CGEventSourceSecondsSinceLastEventType(kCGEventSourceStateCombinedSessionState, kCGAnyInputEventType));
        return std::chrono::duration_cast<std::chrono::milliseconds>(seconds);
    }
};

} // namespace

std::unique_ptr<Input> makeInput()
{
    return std::make_unique<QuartzInput>();
}

} // namespace platform::mac
