#pragma once

#include "core/Mailbox.h"
#include "core/Synchronised.h"

#include <QThread>
#include <future>
#include <optional>

/// A stand-in made, run and destroyed on a thread of its own, so that its work holds up neither the thread that is
/// measured nor the client.
template <typename Server>
class Apart {
public:
    template <typename... Arguments>
    explicit Apart(Arguments... arguments)
    {
        m_context.moveToThread(&m_thread);
        QObject::connect(
            &m_thread, &QThread::finished, &m_context, [this] { releasedOn(&m_thread); }, Qt::DirectConnection);
        m_thread.start();
        on([&](std::optional<Server> &server) { server.emplace(arguments...); });
    }

    ~Apart()
    {
        on([](std::optional<Server> &server) { server.reset(); });
        m_thread.quit();
        m_thread.wait();
        synchronisedOn(&m_thread);
    }

    Q_DISABLE_COPY_MOVE(Apart)

    /// What `work` gives, done with the server on its thread while this one waits.
    template <typename Work>
    auto call(Work work)
    {
        std::optional<std::invoke_result_t<Work, Server &>> result;
        on([&](std::optional<Server> &server) { result.emplace(work(*server)); });
        return std::move(*result);
    }

private:
    template <typename Work>
    void on(Work work)
    {
        std::promise<void> done;
        m_context.post([&] {
            work(m_server);
            done.set_value();
        });
        done.get_future().get();
    }

    QThread m_thread;
    Mailbox m_context;
    std::optional<Server> m_server;
};
