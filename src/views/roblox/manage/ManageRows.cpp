#include "views/roblox/manage/ManageRows.h"

#include "views/theme/Format.h"

PersonEntry PersonEntry::of(const RobloxFriends::Request &user, const QSet<qint64> &ownUserIds, const QDateTime &now)
{
    QString subtitle = '@' + user.name;
    if (user.sentAt)
        subtitle += " · " + Format::relative(*user.sentAt, now);
    return {.key = QString::number(user.id),
            .avatar = user.avatarURL.value_or(QUrl()),
            .name = user.name,
            .title = user.displayName.isEmpty() ? user.name : user.displayName,
            .subtitle = subtitle,
            .tag = ownUserIds.contains(user.id) ? "ORYN" : ""};
}
