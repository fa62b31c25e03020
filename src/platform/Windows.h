#pragma once

#include "platform/Pid.h"

#include <QRect>
#include <optional>

namespace platform {

struct WindowState {
    std::optional<QSize> size;
    bool fullScreen = false;
};

/// Other applications' windows. Coordinates start at the primary screen's top-left corner and grow downward.
/// Any thread may call; without a display there are simply no windows.
class Windows {
public:
    virtual ~Windows() = default;

    /// Whether Oryn may read and change other applications' windows. Never prompts.
    virtual bool isTrusted() const = 0;
    /// The main screen less its menu bar, docks and panels.
    virtual std::optional<QRect> workArea() const = 0;

    /// The process's first ordinary window, which is also the one that the next two functions change.
    virtual std::optional<WindowState> window(Pid pid) const = 0;
    virtual void leaveFullScreen(Pid pid) = 0;
    virtual void setFrame(Pid pid, const QRect &frame) = 0;

    /// The process that gets the keys.
    virtual std::optional<Pid> frontmost() const = 0;
    /// Asks politely for the process to come to the front; needs no trust.
    virtual void activate(Pid pid) = 0;
    /// Puts the process in front even while Oryn is in the background; needs trust. True when the request was taken;
    /// `frontmost` tells when it has had its effect.
    virtual bool raise(Pid pid) = 0;
};

} // namespace platform
