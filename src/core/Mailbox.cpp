#include "core/Mailbox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

Mailbox::Mailbox() = default;

Mailbox::~Mailbox() = default;

void Mailbox::post(std::function<void()> call)
{
    QEvent *doorbell = nullptr;
    {
        const std::scoped_lock locked(m_lock);
        m_posted.push_back(std::move(call));
        if (!m_doorbell)
            doorbell = m_doorbell = new QEvent(QEvent::User);
    }
    if (doorbell)
        QCoreApplication::postEvent(this, doorbell);
}

bool Mailbox::event(QEvent *event)
{
    {
        // The event is told by its address alone: what it holds was written on another thread.
        const std::scoped_lock locked(m_lock);
        if (event != m_doorbell)
            return QObject::event(event);
        m_doorbell = nullptr;
        if (m_taken.empty())
            m_taken = std::exchange(m_posted, {});
        else
            std::ranges::move(std::exchange(m_posted, {}), std::back_inserter(m_taken));
    }
    runSome();
    return true;
}

void Mailbox::runSome()
{
    const QPointer self(this);
    while (m_next < m_taken.size()) {
        const auto call = std::move(m_taken[m_next++]);
        if (call)
            call();
        // A call may end the mailbox's owner, and the mailbox with it.
        if (!self)
            return;
    }
    m_taken.clear();
    m_next = 0;
}
