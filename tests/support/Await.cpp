#include "support/Await.h"

#include <QDeadlineTimer>
#include <QTimer>

bool eventually(const std::function<bool()> &condition, Duration limit)
{
    const QDeadlineTimer deadline(limit);
    // Wakes the loop for conditions that no event announces, such as a file that another process writes.
    QTimer poll;
    poll.start(5ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void settle()
{
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
