#pragma once

#include <QObject>
#include <functional>
#include <mutex>
#include <vector>

/// Calls that any thread makes for the thread that a mailbox lives on, run there from its event loop in the order
/// that they came. This is where Oryn's threads meet: a call runs after all that its thread did before posting it,
/// and the lock that makes it so is one that ThreadSanitizer sees, as it doesn't see Qt's.
class Mailbox : public QObject {
public:
    Mailbox();
    ~Mailbox() override;
    Q_DISABLE_COPY_MOVE(Mailbox)

    /// From any thread.
    void post(std::function<void()> call);

protected:
    bool event(QEvent *event) override;

private:
    void runSome();

    std::mutex m_lock;
    /// Under the lock: what came, and the event that says so, on its way to this thread's event loop.
    std::vector<std::function<void()>> m_posted;
    QEvent *m_doorbell = nullptr;
    /// This thread's alone: what came and hasn't run yet.
    std::vector<std::function<void()>> m_taken;
    std::size_t m_next = 0;
};
