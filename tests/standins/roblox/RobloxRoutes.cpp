/*
 * Builds the replies and reads the ids for all the route files. Text or JSON that is not a number
 * becomes the id 0 instead of an error, so it is up to the caller's lookup to refuse it.
 */
#include "standins/roblox/RobloxRoutes.h"

Reply RobloxRoutes::done()
{
    return Reply::json(QJsonObject{{"success", true}});
}

Reply RobloxRoutes::refusal(int status, const QString &message)
{
    return Reply::json(QJsonObject{{"errors", QJsonArray{QJsonObject{{"code", 0}, {"message", message}}}}}, status);
}

Reply RobloxRoutes::data(const QJsonArray &entries)
{
    return Reply::json(QJsonObject{{"data", entries}});
}

Reply RobloxRoutes::page(const QJsonArray &entries, const ServedRequest &request, const QString &sizeKey)
{
    const QString cursorStart = "from/+=";
    const QString cursor = request.query("cursor");
    // A missing or unreadable size counts as 0 and is refused, so every paged request has to name
    // one from 1 to 100.
    const qsizetype size = request.query(sizeKey).toInt();
    if (size < 1 || size > 100 || (!cursor.isEmpty() && !cursor.startsWith(cursorStart)))
        return refusal(400, "Invalid cursor or limit.");

    // The number after the fixed start is the index of the page's first entry. Without a cursor it
    // reads as 0, the first page.
    const qsizetype start = cursor.mid(cursorStart.size()).toInt();
    const qsizetype end = start + size;
    // With 25 entries and a size of 10, the cursors are "from/+=10", "from/+=20" and then null,
    // since 30 is past the end. A page that ends exactly at the last entry also gives null.
    const QJsonValue next = end < entries.size() ? cursorStart + QString::number(end) : QJsonValue();
    return Reply::json(QJsonObject{{"data", QJsonArray::fromVariantList(entries.toVariantList().mid(start, size))},
                                   {"nextPageCursor", next}});
}

QList<qint64> RobloxRoutes::idsIn(const QString &commaSeparated)
{
    QList<qint64> ids;
    for (const QString &id : commaSeparated.split(',', Qt::SkipEmptyParts))
        ids.append(id.toLongLong());
    return ids;
}

QList<qint64> RobloxRoutes::idsIn(const LenientJson &list)
{
    QList<qint64> ids;
    for (const LenientJson &id : list.list())
        ids.append(id.integer().value_or(0));
    return ids;
}

qint64 RobloxRoutes::idIn(const ServedRequest &request)
{
    return request.wildcards.value(0).toLongLong();
}

QJsonObject RobloxRoutes::namesOf(const RobloxState::User &user)
{
    return {{"id", user.id}, {"name", user.name}, {"displayName", user.displayName}};
}
