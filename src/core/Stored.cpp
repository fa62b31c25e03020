#include "core/Stored.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

constexpr double startOf2001 = 978'307'200;
/// Thirty thousand years either way: enough for any real date, and a damaged number can't overflow.
constexpr double farthestSeconds = 1e12;

} // namespace

QString Stored::uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> Stored::uuid(const QString &text)
{
    const QUuid id = QUuid::fromString(text);
    return uuidText(id) == text.toUpper() ? std::optional(id) : std::nullopt;
}

QString Stored::isoText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

std::optional<QDateTime> Stored::isoDate(const QString &text)
{
    static const QRegularExpression form(R"(\A\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:?\d\d)\z)");
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() && form.match(text).hasMatch() ? std::optional(time.toUTC()) : std::nullopt;
}

double Stored::secondsSince2001(const QDateTime &time)
{
    return (double(time.toMSecsSinceEpoch()) - startOf2001 * 1000) / 1000;
}

QDateTime Stored::dateSince2001(double seconds)
{
    const double sinceEpoch = std::clamp(seconds, -farthestSeconds, farthestSeconds) + startOf2001;
    return QDateTime::fromMSecsSinceEpoch(qRound64(sinceEpoch * 1000), QTimeZone::utc()).toUTC();
}

QString Stored::urlText(const QUrl &url)
{
    return url.toString(QUrl::FullyEncoded);
}
