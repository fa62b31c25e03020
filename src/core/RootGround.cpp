#include "core/RootGround.h"

#include <QDir>

using namespace Qt::StringLiterals;
using platform::Entry;

namespace {

/// As the system gives up on a path.
constexpr int mostLinks = 40;

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString parentOf(const QString &folder)
{
    const qsizetype slash = folder.lastIndexOf('/');
    return slash <= 0 ? u"/"_s : folder.left(slash);
}

QStringList namesOf(const QString &path)
{
    return path.split('/', Qt::SkipEmptyParts);
}

class Walk {
public:
    Walk(const std::function<std::optional<Entry>(const QString &)> &entryAt,
         const std::function<QString(unsigned)> &userName)
        : m_entryAt(entryAt)
        , m_userName(userName)
    {
    }

    std::optional<QString> whyNot(const RootPlace &place) const
    {
        if (!place.path.startsWith('/'))
            return u"Oryn doesn't run as root where a folder is named without the folders above it: %1."_s.arg(
                place.path);
        QString folder = u"/"_s;
        const auto top = m_entryAt(folder);
        if (!top)
            return u"Oryn doesn't run as root without a root folder."_s;
        if (auto why = whyNotEntry(folder, *top))
            return why;
        bool openToAll = top->sticky && top->othersMayWrite;
        QStringList pending = namesOf(place.path);
        for (int links = 0; !pending.isEmpty();) {
            const QString name = pending.takeFirst();
            if (name == ".")
                continue;
            if (name == "..") {
                folder = parentOf(folder);
                openToAll = false;
                continue;
            }
            const QString path = joined(folder, name);
            const auto entry = m_entryAt(path);
            if (!entry) {
                // Below a folder of root's alone, whatever Oryn makes is root's. Where everybody may write, anybody
                // could make it first, unless Oryn's making it fails then.
                if (openToAll && !(pending.isEmpty() && place.madeAlone))
                    return u"Oryn doesn't run as root where other users can make a folder before it: %1. Start Oryn "
                           "as the user whose folder that is, or where only root can write."_s.arg(path);
                return std::nullopt;
            }
            if (auto why = whyNotEntry(path, *entry))
                return why;
            if (entry->kind == Entry::Kind::Link) {
                if (++links > mostLinks)
                    return u"Oryn doesn't run as root where links lead round in a circle: %1."_s.arg(place.path);
                pending = namesOf(entry->target) + pending;
                if (entry->target.startsWith('/'))
                    folder = u"/"_s;
                openToAll = false;
                continue;
            }
            folder = path;
            openToAll = entry->sticky && entry->othersMayWrite;
        }
        return std::nullopt;
    }

private:
    std::optional<QString> whyNotEntry(const QString &path, const Entry &entry) const
    {
        if (entry.owner != 0) {
            const QString user = m_userName(entry.owner);
            const QString what = entry.kind == Entry::Kind::Folder ? u"in a folder"_s
                               : entry.kind == Entry::Kind::Link   ? u"through a link"_s
                                                                   : u"with a file"_s;
            return u"Oryn doesn't run as root %1 that belongs to %2: %3. Start Oryn as %2."_s.arg(what, user, path);
        }
        // A folder that everybody may write, but where nobody else may take away root's names, is judged by them.
        if (entry.othersMayWrite && !(entry.kind == Entry::Kind::Folder && entry.sticky))
            return u"Oryn doesn't run as root in a folder that other users can write: %1. Start Oryn as the user "
                   "whose folder that is, or where only root can write."_s.arg(path);
        return std::nullopt;
    }

    const std::function<std::optional<Entry>(const QString &)> &m_entryAt;
    const std::function<QString(unsigned)> &m_userName;
};

} // namespace

std::optional<QString> whyNotRootsGround(const QList<RootPlace> &places,
                                         const std::function<std::optional<Entry>(const QString &)> &entryAt,
                                         const std::function<QString(unsigned)> &userName)
{
    const Walk walk(entryAt, userName);
    for (const RootPlace &place : places)
        if (auto why = walk.whyNot(place))
            return why;
    return std::nullopt;
}
