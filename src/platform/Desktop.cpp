/*
 * Supplies the Trash through Qt for platforms that don't override it.
 */
#include "platform/Desktop.h"

#include <QFile>

namespace platform {

bool Desktop::moveToTrash(const QString &path)
{
    return QFile::moveToTrash(path);
}

} // namespace platform
