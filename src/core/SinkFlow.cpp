#include "core/SinkFlow.h"

#include <utility>

void SinkFlow::taken(qint64 bytes)
{
    const bool wasFull = isFull();
    m_onTheirWay -= bytes;
    if (wasFull && !isFull() && m_listener)
        m_listener->sinkHasRoom();
}

void SinkFlow::fail()
{
    if (std::exchange(m_hasFailed, true))
        return;
    if (m_listener)
        m_listener->sinkFailed();
}

void SinkFlow::listen(Listener *listener)
{
    m_listener = listener;
    if (m_listener && m_hasFailed)
        m_listener->sinkFailed();
}
