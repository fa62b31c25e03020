/*
 * Fills the disk under the running program and checks that each failed save is reported and that a
 * refused account stays out of both the list and the vault. Room is then made, and the same
 * actions have to last through a restart. To do this without harm to the system, the process takes
 * a mount namespace of its own before main and mounts small file systems over the folders the
 * program writes to. Where that isn't allowed, the reason is kept and the test is skipped.
 */
#include "core/Files.h"
#include "support/Await.h"
#include "support/Scratch.h"
#include "views/window/OrynWindow.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <system_error>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Reads errno, so it has to come right after the failed call, before another one overwrites it.
QString systemError()
{
    return QString::fromStdString(std::generic_category().message(errno));
}

bool writeTo(const char *path, const QByteArray &text)
{
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    // Counts as written only if the whole text went in one call, because the kernel takes an id
    // map in a single write.
    const bool written = file >= 0 && write(file, text.constData(), text.size()) == text.size();
    if (file >= 0)
        close(file);
    return written;
}

/// Gives this process a mount namespace of its own, or says why it can't. A user other than root gets one inside a
/// user namespace of their own, which a process can enter only while it has one thread, so this runs before main.
QString ownMounts()
{
    if (unshare(CLONE_NEWNS) != 0) {
        // The ids are read before the new user namespace is entered. Inside it they show as the
        // overflow id, usually 65534, until the maps are written.
        const QByteArray uid = QByteArray::number(geteuid()), gid = QByteArray::number(getegid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return "this system lets this user make no mount namespace (" + systemError() + ")";
        // The order matters: an unprivileged process may write its gid_map only after setgroups is
        // denied. Each map line holds the id inside, the id outside and a count, so user 1000
        // writes "1000 1000 1" and keeps the same number.
        if (!writeTo("/proc/self/setgroups", "deny") || !writeTo("/proc/self/uid_map", uid + ' ' + uid + " 1")
            || !writeTo("/proc/self/gid_map", gid + ' ' + gid + " 1"))
            return "the user namespace can't keep this user's ids (" + systemError() + ")";
    }
    // What is mounted here must reach no other process.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "the mounts can't be made private (" + systemError() + ")";
    // An empty text means that the mounts can be made.
    return {};
}

const QString mountRefusal = ownMounts();

/// A small file system of its own at `folder`, which the test fills and empties. It ends with the process.
class SmallDisk {
public:
    // Mounting hides whatever the folder held before, so a disk has to be set up before the
    // program stores anything there.
    explicit SmallDisk(const QString &folder)
        : m_filler(folder + "/filler")
    {
        Files::makeFolder(folder);
        // 512 KiB is room for 128 blocks of 4096 bytes, enough for the program's small files and
        // quick to fill.
        if (mount("oryn-test", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k") != 0)
            qFatal("Couldn't mount a file system at %s: %s", qPrintable(folder), qPrintable(systemError()));
    }

    void fill()
    {
        QFile filler(m_filler);
        // Without the buffer each block goes straight to the file system, so a full disk shows in
        // the write's result and not only when the file is closed.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Stops at the first block that isn't taken whole.
        while (filler.write(block) == block.size()) {}
    }

    void makeRoom() { QVERIFY(QFile::remove(m_filler)); }

private:
    QString m_filler;
};

// The vault is one JSON object with the account ids as its keys. A vault that doesn't exist gives
// an empty list.
QStringList vaultIds(World &world)
{
    const auto vault = world.platform.secrets->read("com.tov.launcher.accounts", "vault");
    QStringList ids = vault ? QJsonDocument::fromJson(*vault).object().keys() : QStringList();
    ids.sort();
    return ids;
}

// Puts the ids in the vault's form, upper case and without braces, and sorts them, so that the two
// lists can be compared directly.
QStringList storedIds(AppServices &services)
{
    QStringList ids;
    for (const Account &account : services.accounts.accounts())
        ids << account.id.toString(QUuid::WithoutBraces).toUpper();
    ids.sort();
    return ids;
}

} // namespace

class FullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void whatCouldntBeSavedIsNeverShownAsStored()
    {
        if (!mountRefusal.isEmpty())
            QSKIP(qPrintable("This needs a file system of its own, but " + mountRefusal + '.'));

        World world;
        SmallDisk data(world.platform.system.folders.applicationSupport + "/Oryn");
        // The settings file lives elsewhere than the data, so its folder needs a disk of its own.
        // QSettings is asked for the path.
        SmallDisk config(QFileInfo(QSettings("Oryn", "Oryn").fileName()).path());
        // The two accounts are added while there is still room. They are the stored state that the
        // failed saves must not damage.
        for (qint64 user = 1; const char *name : {"Nova", "Comet"})
            world.addRobloxAccount(user++, name);
        AppServices &services = world.services();
        // Held by pointer so that the window can be destroyed before the world quits, while the
        // lambdas below go on referring to it.
        auto oryn = std::make_unique<OrynWindow>(world);

        const auto addOffline = [&](const QString &name) {
            oryn->open("__accounts");
            oryn->click("Add account");
            oryn->click("Minecraft");
            oryn->click("Offline");
            oryn->fill("Player name", name);
            oryn->click("Add offline account");
        };
        const auto addGroup = [&] {
            oryn->open("roblox");
            oryn->click("Accounts");
            for (const char *name : {"@Nova", "@Comet"})
                oryn->click({name, "Check all sessions"});
            // The caption contains the count, so this click also shows that exactly the two
            // accounts are ticked.
            oryn->click("New group · 2 selected");
        };
        const auto addInstance = [&](const QString &name) {
            oryn->open("minecraft");
            oryn->click("New instance");
            oryn->fill("My world", name);
            oryn->press(Qt::Key_Return);
        };
        const auto toggleDiscord = [&] {
            oryn->open("__settings");
            oryn->click("Discord status");
        };
        // Each message has to be closed before the next action, or it would cover the page and its
        // OK could be mistaken for the next one's.
        const auto showsThenDismisses = [&](const QString &file) {
            QVERIFY(oryn->sees(u"Couldn't save %1 (No space left on device)."_s.arg(file)));
            oryn->click("OK");
        };

        data.fill();
        config.fill();
        addOffline("Moss");
        QVERIFY(oryn->sees("Couldn't save account"));
        showsThenDismisses("accounts.json");
        addGroup();
        showsThenDismisses("swarms.json");
        addInstance("Island");
        showsThenDismisses("instances.json");
        toggleDiscord();
        showsThenDismisses("Oryn.conf");

        QCOMPARE(services.accounts.accounts().size(), 2);
        // The vault isn't on the full disk, so a new secret could have been written there. Equal
        // lists show that none was left behind for the refused account.
        QCOMPARE(vaultIds(world), storedIds(services));
        // The older file must still be whole: a failed save may not cut it short.
        const QByteArray accountsFile = contentOf(services.paths.support() + "/accounts.json");
        for (const QString &id : storedIds(services))
            QVERIFY(accountsFile.contains(id.toUtf8()));

        data.makeRoom();
        config.makeRoom();
        addOffline("Moss");
        QVERIFY(oryn->sees("Moss (offline)"));
        addGroup();
        addInstance("Cove");
        // With the click on the full disk this makes three, an odd number, so a status that was on
        // at the start ends off.
        toggleDiscord();
        toggleDiscord();
        // A save that failed again would have put up a message with this button.
        QVERIFY(oryn->lacks("OK"));
        QCOMPARE(vaultIds(world), storedIds(services));

        oryn.reset();
        world.quit();
        AppServices &restarted = world.services();
        // The two first accounts and one Moss: the attempt on the full disk left no account.
        QCOMPARE(restarted.accounts.accounts().size(), 3);
        // One group and one instance from each round. Those made while the disk was full stay in
        // memory and reach the disk with the next save that succeeds.
        QCOMPARE(restarted.swarms.groups().size(), 2);
        QCOMPARE(restarted.minecraftInstances.instances().size(), 2);
        QVERIFY(!restarted.discord.enabled());
    }
};

QTEST_MAIN(FullDiskTest)
#include "FullDiskTest.moc"
