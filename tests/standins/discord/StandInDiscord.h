#pragma once

#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <functional>

/// The Discord client's end of the local socket. Like the real one it wants a handshake with an application that it
/// knows, and hangs up on a frame that doesn't arrive in one piece.
class StandInDiscord : public QObject {
public:
    enum Op : quint32 { Handshake, Command, Close, Ping, Pong };

    struct Frame {
        quint32 op = 0;
        QJsonObject body;
    };

    static constexpr char applicationId[] = "100000000000000001";

    /// Listens at `path`, by default the first place where Oryn looks.
    explicit StandInDiscord(const QString &path = {});
    ~StandInDiscord() override;

    static QByteArray frame(quint32 op, const QByteArray &body);

    /// Everything received, over all connections.
    const QList<Frame> &frames() const { return m_frames; }
    QList<quint32> ops() const;
    /// The activity of each command, null included.
    QList<QJsonValue> activities() const;
    /// What the profile shows: the last accepted activity of the open connection.
    const QJsonObject &profile() const { return m_profile; }
    bool hasClient() const;

    /// The `data` of the error with which activities are refused; none to accept them again.
    void refuseWith(std::optional<QJsonObject> data) { m_refusal = std::move(data); }
    /// While set, answers go to `handler` in place of the socket, to be delayed, cut up or spoilt.
    void divertAnswers(std::function<void(const QByteArray &)> handler) { m_divert = std::move(handler); }
    void write(const QByteArray &bytes);
    void hangUp();

private:
    void accept();
    void receive();
    void answer(const Frame &request);
    void reply(quint32 op, const QJsonObject &body);

    QLocalServer m_server;
    QPointer<QLocalSocket> m_client;
    bool m_greeted = false;
    QList<Frame> m_frames;
    QJsonObject m_profile;
    std::optional<QJsonObject> m_refusal;
    std::function<void(const QByteArray &)> m_divert;
};
