#pragma once

#include <QtGlobal>

/// How far the caller's sink, on another thread, is behind the transfer that feeds it, as the web layer's thread sees
/// it. The transfer waits while too many bytes are on their way, so that a slow sink holds back the server rather
/// than filling memory.
class SinkFlow {
public:
    /// The transfer that feeds the sink, told when it may go on and when the sink gave up.
    class Listener {
    public:
        virtual void sinkHasRoom() = 0;
        virtual void sinkFailed() = 0;

    protected:
        ~Listener() = default;
    };

    /// Four of the pieces that a transfer hands on in one turn.
    static constexpr qint64 mostOnTheirWay = 1024 * 1024;

    bool isFull() const { return m_onTheirWay >= mostOnTheirWay; }

    void handedOn(qint64 bytes) { m_onTheirWay += bytes; }
    void taken(qint64 bytes);
    /// The sink threw, and the transfer ends. What it threw stays on the sink's thread, which reports it.
    void fail();

    /// One listener at a time, or none. One that comes after a failure hears of it at once.
    void listen(Listener *listener);

private:
    qint64 m_onTheirWay = 0;
    bool m_hasFailed = false;
    Listener *m_listener = nullptr;
};
