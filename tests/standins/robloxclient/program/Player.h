#pragma once

#include <QFile>
#include <QJsonObject>

/// What a Roblox client does between its command line, the web services, its log and the app's login files.
/// Its requests block, so commands take effect strictly in order.
class Player {
public:
    Player(QString authService, QString site);

    /// Follows a launch string, which signs the client in anew, or a deep link.
    void open(const QString &link);
    /// Leaves the server, if it is in one, and writes nothing about it.
    void leave();
    bool isInGame() const { return m_inGame; }
    void overwriteLogin() const;
    /// `text` is what follows the line's time, thread and level.
    void log(const QString &text);
    /// The log's times count on from this one.
    void setTime(qint64 msecsSinceEpoch);

    /// What the client has seen so far, under the names of `SeenClient`'s fields.
    QJsonObject seen;

private:
    void join(const QUrl &placeLauncher);
    /// An empty object, and `seen` has the failure, unless the answer is a 200.
    QJsonObject request(const QUrl &url, const QJsonObject &body = {});

    QString m_authService;
    QString m_site;
    QFile m_log;
    qint64 m_clockOffset = 0;
    QJsonObject m_session;
    bool m_inGame = false;
};
