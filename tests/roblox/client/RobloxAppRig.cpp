#include "roblox/client/RobloxAppRig.h"

#include "roblox/web/Roblox.h"

#include <QCryptographicHash>
#include <QDirIterator>

RobloxAppRig::RobloxAppRig(bool acceptsUpdates)
    : CoreRig(TestClock::Mode::Manual)
    , platform(makePlatform(acceptsUpdates))
{
    roblox.attach(endpoints);
    releases.attach(endpoints);
    roblox.addGame(place, "Skyline Couriers");
}

platform::Platform RobloxAppRig::makePlatform(bool acceptsUpdates)
{
    const QString home = folder.filePath("home with blanks");
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));

    platform::Platform native = platform::makeNative();
    if (acceptsUpdates) {
        auto scripted = std::make_unique<ScriptedSignature>();
        signature = scripted.get();
        native.codeSignature = std::move(scripted);
    }
    return native;
}

Account RobloxAppRig::addAccount(qint64 userId, const QString &name)
{
    const QString cookie = roblox.addUser(userId, name).cookie;
    return awaited(accounts->add(makeAccount(Roblox::gameId, QString::number(userId), name), cookie.toUtf8(), {}));
}

ClientPid RobloxAppRig::startClient(qint64 userId)
{
    if (!roblox.users.contains(userId))
        roblox.addUser(userId, "user" + QString::number(userId));
    return app.processes.identify(clients.start(userId, RobloxJoinTarget::place(place)));
}

FastFlagStore::Flags RobloxAppRig::writtenFlags() const
{
    return StrictJson::parse(contentOf(flagsFile())).map(&StrictJson::text);
}

QMap<QString, QByteArray> RobloxAppRig::appContents() const
{
    QMap<QString, QByteArray> contents;
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (QDirIterator walk(bundle, everything, QDirIterator::Subdirectories); walk.hasNext();) {
        const QFileInfo item = walk.nextFileInfo();
        const QByteArray bytes = item.isFile() ? contentOf(item.filePath()) : "folder";
        contents.insert(item.filePath(), QByteArray::number(item.permissions().toInt()) + item.symLinkTarget().toUtf8()
                                             + QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
    }
    return contents;
}
