#pragma once

#include "core/Async.h"
#include "core/Clock.h"

#include <QJsonObject>
#include <QLocalSocket>

/// The link to the Discord client on this computer. It takes one call at a time and never blocks.
class DiscordIPC : public QObject {
    Q_OBJECT

public:
    /// The socket is looked for in `folders`, in order.
    DiscordIPC(QStringList folders, Clock &clock);
    ~DiscordIPC() override;

    /// Connects if need be and sets the activity; none clears it. True when Discord answered, also with a refusal.
    Task<bool> setActivity(std::optional<QJsonObject> activity, QString clientId, CancelToken cancel);
    /// Says goodbye, if there is a connection.
    void close();

    bool connected() const { return m_clientId.has_value(); }
    /// Why Discord refused the last activity that it answered.
    const std::optional<QString> &lastError() const { return m_lastError; }

signals:
    /// Discord ended an open connection, or broke the protocol.
    void lost();

private:
    enum class Op : quint32 { Handshake, Frame, Close, Ping, Pong };

    Task<bool> open(QString clientId, CancelToken cancel);
    Task<bool> shakeHands(QString path, QString clientId, CancelToken cancel);
    Task<std::optional<QJsonObject>> ask(Op op, QJsonObject body, CancelToken cancel);
    void send(Op op, const QJsonObject &body);
    void receive();
    /// False when the connection can't go on.
    bool readFrames();
    void drop();

    QStringList m_folders;
    Clock &m_clock;
    QLocalSocket m_socket;
    /// The application that the open connection speaks for.
    std::optional<QString> m_clientId;
    std::optional<QString> m_lastError;
    std::optional<QJsonObject> m_answer;
    Event m_waitIsOver;
    CancelSource m_lifetime;
};
