#pragma once

#include <QList>
#include <functional>
#include <memory>

/// Thrown out of a wait whose token was cancelled. It is no `std::exception`, so the handlers that turn failures into
/// notes and error texts let it pass, and a cancelled task writes nothing.
struct Cancelled {};

/// Tells a task when its result is no longer wanted. A default token is never cancelled.
class CancelToken {
    struct State;

public:
    /// Keeps a handler registered for as long as it lives.
    using Subscription = std::shared_ptr<void>;

    /// Like `throwIfCancelled`, safe on any thread.
    bool isCancelled() const;
    void throwIfCancelled() const;
    [[nodiscard]] Subscription onCancel(std::function<void()> handler) const;

    /// Cancelled as soon as either is: typically a caller's token and the lifetime of the service it calls.
    CancelToken operator|(const CancelToken &other) const;

private:
    friend class CancelSource;
    QList<std::shared_ptr<State>> m_states;
};

/// The owner's side of a token; it cancels when destroyed.
///
/// Waiting tasks unwind inside `cancel()`, before it returns. Declare a source as its owner's last member, and the
/// owner's tasks are gone before any other member is.
class CancelSource {
public:
    CancelSource();
    ~CancelSource();
    Q_DISABLE_COPY_MOVE(CancelSource)

    CancelToken token() const;
    void cancel();

private:
    std::shared_ptr<CancelToken::State> m_state;
};

/// Latest call wins: each token it hands out cancels the one before.
class Latest {
public:
    CancelToken next();
    void cancel();

private:
    std::unique_ptr<CancelSource> m_current;
};
