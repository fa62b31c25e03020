/*
 * Carries cancellation from a source to its tokens through a shared state, which holds a flag and
 * a list of handlers. Only the flag is atomic: the lists have no lock, so onCancel and cancel
 * belong on one thread.
 */
#include "core/Cancel.h"

#include <algorithm>
#include <atomic>
#include <vector>

struct CancelToken::State {
    std::atomic<bool> cancelled = false;
    std::vector<std::weak_ptr<std::function<void()>>> handlers;
};

bool CancelToken::isCancelled() const
{
    return std::ranges::any_of(m_states, [](const auto &state) { return state->cancelled.load(); });
}

void CancelToken::throwIfCancelled() const
{
    if (isCancelled())
        throw Cancelled{};
}

CancelToken::Subscription CancelToken::onCancel(std::function<void()> handler) const
{
    // The states hold the handler weakly, so dropping the returned subscription unregisters it. On
    // a combined token it may run once for each state, and on one already cancelled it isn't
    // called at once.
    auto shared = std::make_shared<std::function<void()>>(std::move(handler));
    for (const auto &state : m_states) {
        auto &handlers = state->handlers;
        // Sweeps only when the list would have to grow: with 4 of 4 places used and 3 expired, the
        // new entry becomes the second.
        if (handlers.size() == handlers.capacity())
            std::erase_if(handlers, [](const auto &entry) { return entry.expired(); });
        handlers.push_back(shared);
    }
    return shared;
}

CancelToken CancelToken::operator|(const CancelToken &other) const
{
    CancelToken either = *this;
    for (const auto &state : other.m_states) {
        if (!either.m_states.contains(state))
            either.m_states.append(state);
    }
    return either;
}

CancelSource::CancelSource()
    : m_state(std::make_shared<CancelToken::State>())
{
}

CancelSource::~CancelSource()
{
    cancel();
}

CancelToken CancelSource::token() const
{
    CancelToken token;
    token.m_states = {m_state};
    return token;
}

void CancelSource::cancel()
{
    // Set before the handlers run, because a task resumed by one checks the flag straight away.
    m_state->cancelled = true;
    // A handler may destroy this source, so the list moves out of it first.
    for (const auto &entry : std::exchange(m_state->handlers, {})) {
        if (const auto handler = entry.lock())
            (*handler)();
    }
}

CancelToken Latest::next()
{
    auto source = std::make_unique<CancelSource>();
    CancelToken token = source->token();
    // Cancels the previous token inside the assignment. A handler may call next again there, so
    // the token was taken first.
    m_current = std::move(source);
    return token;
}

void Latest::cancel()
{
    m_current.reset();
}
