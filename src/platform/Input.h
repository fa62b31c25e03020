#pragma once

#include <chrono>

namespace platform {

enum class Key { Space, Left, Right };

/// Synthetic keys and the user's idle time. Any thread may call.
class Input {
public:
    virtual ~Input() = default;

    /// macOS: the Accessibility permission. Linux: an X server with the XTEST and ScreenSaver extensions.
    virtual bool isTrusted() const = 0;
    /// The same answer, but the system asks the user for the permission if it is missing.
    virtual bool requestTrust() = 0;

    /// Keys go to whichever window is in front.
    virtual void keyDown(Key key) = 0;
    virtual void keyUp(Key key) = 0;
    /// Since the last input of any kind, synthetic keys included. Zero when it can't be told.
    virtual std::chrono::milliseconds idleTime() const = 0;
};

} // namespace platform
