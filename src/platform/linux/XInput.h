#pragma once

#include "platform/Input.h"
#include "platform/linux/XConnection.h"

namespace platform {

/// Keys through the XTEST extension, idle time through the ScreenSaver extension.
class XInput : public Input {
public:
    bool isTrusted() const override;
    bool requestTrust() override { return isTrusted(); }
    void keyDown(Key key) override { send(key, XCB_KEY_PRESS); }
    void keyUp(Key key) override { send(key, XCB_KEY_RELEASE); }
    std::chrono::milliseconds idleTime() const override;

private:
    /// Null unless the server has the extension: a request to a missing one would end the connection.
    xcb_connection_t *with(xcb_extension_t &extension) const;
    void send(Key key, uint8_t event);

    mutable XConnection m_x;
};

} // namespace platform
