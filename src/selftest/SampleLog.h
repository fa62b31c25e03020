#pragma once

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace SelfTest {

/// Made-up player logs of one user, who joins `server` at `joinedAt` and is thrown out ten seconds later.
struct SampleLog {
    static constexpr char server[] = "aaaaaaaa-1111-2222-3333-444444444444";

    struct Visit {
        qint64 placeId = 1;
        std::optional<QString> linkCode;
        /// The disconnect code; without one the user stays.
        std::optional<int> reason;
        bool teleportAfter = false;
    };

    QStringList lines(const Visit &visit) const;
    /// A kick that the log tells in words, without a code.
    QStringList textKick(const std::optional<QString> &message, const QString &reason) const;
    /// The log of another user in the same server.
    QStringList groupmate() const;

    QString userId;
    QDateTime joinedAt;
};

} // namespace SelfTest
