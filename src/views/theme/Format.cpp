/*
 * Turns counts, sizes, durations and moments into the short texts the pages show. Grouped numbers,
 * larger sizes, dates and times follow the user's locale, while the words around them are fixed
 * English. For relative times one function gives the wording and a companion tells how long to
 * wait before asking again.
 */
#include "views/theme/Format.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

/// The C locale has neither grouping nor a short time of day.
QLocale userLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

QString distance(qint64 count, const QString &unit, bool past)
{
    const QString amount = u"%1 %2%3"_s.arg(QString::number(count), unit, count == 1 ? u""_s : u"s"_s);
    return past ? amount + " ago" : "in " + amount;
}

QString namedDistance(qint64 count, const QString &unit, bool past)
{
    if (count > 1)
        return distance(count, unit, past);
    // Only a day has words of its own; one week gives "last week" or "next week".
    if (unit == "day")
        return past ? "yesterday" : "tomorrow";
    return (past ? "last " : "next ") + unit;
}

} // namespace

QString Format::compact(qint64 count)
{
    if (count >= 1'000'000)
        return QString::asprintf("%.1fM", double(count) / 1e6);
    if (count >= 1'000)
        return QString::asprintf("%.1fK", double(count) / 1e3);
    return QString::number(count);
}

QString Format::grouped(qint64 count)
{
    return userLocale().toString(count);
}

QString Format::bytes(qint64 count)
{
    // Units are decimal, so 1 KB is 1,000 bytes.
    const auto scaled = [count](double unit, int decimals) {
        return userLocale().toString(double(count) / unit, 'f', decimals);
    };
    if (count < 1'000)
        return count == 1 ? u"1 byte"_s : u"%1 bytes"_s.arg(count);
    // The limit sits where rounding would reach the next unit: 999,499 bytes read 999 KB, but
    // 999,500 would round to 1,000 KB and so becomes 1.0 MB.
    if (count < 999'500)
        return scaled(1e3, 0) + " KB";
    // Likewise 999,950,000 bytes would round to 1,000.0 MB, so from there on it is 1.00 GB.
    if (count < 999'950'000)
        return scaled(1e6, 1) + " MB";
    return scaled(1e9, 2) + " GB";
}

QString Format::playTime(qint64 seconds)
{
    // Leftover seconds are dropped: 3,900 seconds are 65 minutes and read 1h 5m, and 59 seconds
    // read 0m.
    const qint64 minutes = seconds / 60;
    return minutes < 60 ? u"%1m"_s.arg(minutes) : u"%1h %2m"_s.arg(minutes / 60).arg(minutes % 60);
}

QString Format::relative(const QDateTime &moment, const QDateTime &now)
{
    const bool past = moment <= now;
    const qint64 seconds = std::abs(moment.secsTo(now));
    if (seconds == 0)
        return "now";
    if (seconds < 60)
        return distance(seconds, "second", past);
    if (seconds < 3600)
        return distance(seconds / 60, "minute", past);
    // Below a day the elapsed time is cut to whole units, so 7,199 seconds still read "1 hour
    // ago".
    if (seconds < 86400)
        return distance(seconds / 3600, "hour", past);

    // From a day on it is the calendar that counts, or "yesterday" could mean the day before it.
    const qint64 days = std::abs(moment.toLocalTime().date().daysTo(now.toLocalTime().date()));
    if (days < 7)
        return namedDistance(days, "day", past);
    // Whole sevens count: 13 days back is "last week", 14 is "2 weeks ago".
    if (days < 30)
        return namedDistance(days / 7, "week", past);
    // 360 to 364 days would divide to 12 months; the cap holds them at 11, as a year begins at
    // 365.
    if (days < 365)
        return namedDistance(std::min<qint64>(days / 30, 11), "month", past);
    return namedDistance(days / 365, "year", past);
}

std::chrono::milliseconds Format::relativeLasts(const QDateTime &moment, const QDateTime &now)
{
    // It counts whole seconds for a minute, then whole minutes; after an hour a minute is soon enough. What is yet to
    // come is rare, and is looked at each second.
    const qint64 age = moment.msecsTo(now);
    // A moment to come has a negative age and so falls to the one-second unit.
    const qint64 unit = age >= 60'000 ? 60'000 : 1000;
    // The time left until the next whole unit: at an age of 61,500 ms that is 60,000 - 1,500 =
    // 58,500 ms. An exact multiple gives the full unit, so the result is never 0 and a timer set
    // from it can't spin.
    return std::chrono::milliseconds(unit - std::abs(age) % unit);
}

QString Format::date(const QDateTime &moment)
{
    const QLocale locale = userLocale();
    // The locale's short format shows which part leads: "M/d/yy" leads to "Dec 21, 2026" and
    // "dd/MM/yyyy" to "21 Dec 2026".
    const bool monthFirst = locale.dateFormat(QLocale::ShortFormat).startsWith('M');
    return locale.toString(moment.toLocalTime().date(), monthFirst ? u"MMM d, yyyy"_s : u"d MMM yyyy"_s);
}

QString Format::time(const QDateTime &moment)
{
    return userLocale().toString(moment.toLocalTime().time(), QLocale::ShortFormat);
}

QString Format::dateTime(const QDateTime &moment)
{
    return date(moment) + " at " + time(moment);
}
