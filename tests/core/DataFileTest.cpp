/*
 * Tests how data files and settings are read and stored when the disk, the file or its folder is
 * not as expected. The rule behind most cases is that what can't be read is moved aside under a
 * new name and told in the log, and that a failed save leaves the old content as it was. The tests
 * work on real files in temporary folders or in the settings folder, and bring about real failures
 * with resource limits, pipes, devices and links. They then compare what lies in the folder, the
 * log messages and the reported failures.
 */
#include "core/DataFile.h"
#include "core/AppPaths.h"
#include "core/Files.h"
#include "core/Settings.h"
#include "core/Stored.h"
#include "support/Scratch.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

/// Makes every file larger than a few bytes fail to be written, as on a full disk, for as long as it lives.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        // Just the soft limit is lowered: a process without privileges can't raise its hard limit
        // again, and the destructor has to restore the usual one.
        const rlimit full{.rlim_cur = 20, .rlim_max = m_usual.rlim_max};
        // By default this signal ends the process at the first write past the limit. Ignored, the
        // write fails with "File too large" instead, which is the error under test.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_usual); }
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_usual{};
};

/// The most memory that the process has held since the last call, in kB: the system's high-water mark, lowered to
/// what the process holds now at each call.
qint64 peakMemorySinceLastAsked()
{
    const QByteArray status = contentOf("/proc/self/status");
    const auto peak = QRegularExpression(R"(VmHWM:\s*(\d+))").match(QString::fromLatin1(status));
    if (!peak.hasMatch() || !Files::exists("/proc/self/clear_refs"))
        qFatal("The system tells no memory figures.");
    // Writing 5 lowers the high-water mark to what is held now. The status was read before this,
    // so the value returned still covers the time up to this call.
    Files::write("/proc/self/clear_refs", "5");
    return peak.captured(1).toLongLong();
}

} // namespace

class DataFileTest : public QObject {
    Q_OBJECT

private slots:
    // Some of these are valid JSON and still unreadable here: null and an object aren't lists, and
    // the last two hold dates that the reader refuses, one for its fraction of a second and one
    // for its missing zone.
    void anUnreadableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("truncated") << QByteArray("[\"2025-01-31T12:3");
        QTest::newRow("an object") << QByteArray("{}");
        QTest::newRow("a fraction") << QByteArray(R"(["2025-01-31T12:34:56.5Z"])");
        QTest::newRow("no zone") << QByteArray(R"(["2025-01-31T12:34:56"])");
    }

    void anUnreadableFileIsKeptAside()
    {
        QFETCH(QByteArray, bytes);
        const LogStore log;
        const QTemporaryDir folder;
        DataFile file(folder.filePath("dates.json"));

        // The second time the name is taken.
        for (int round = 0; round < 2; ++round) {
            writeFile(file.path(), bytes);
            // Loading moves the unreadable file aside, which frees its name: the next round can
            // put another one there, and the save after the loop finds nothing in its way.
            QVERIFY(file.loadList(&StrictJson::isoDate).isEmpty());
        }
        file.save(QJsonArray{"2025-01-31T12:34:56Z"});

        auto files = filesBelow(folder.path());
        QCOMPARE(files.take("dates.json"), R"(["2025-01-31T12:34:56Z"])");
        QCOMPARE(files.values(), (QList{bytes, bytes}));
        // The number is followed by -2 when both rounds got the same one. That name then comes
        // first in the map, since "-" sorts before ".", so this check sees it.
        QVERIFY(files.firstKey().contains(QRegularExpression(R"(^dates\.unreadable-\d+(-2)?\.json$)")));
        QVERIFY(messagesIn(log).first().startsWith("dates.json unreadable ("));
    }

    void aFilePastItsLimitIsKeptAsideUnread_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sparse");
        // The limit itself still fits, and one byte more doesn't. The sparse file has a size of 4
        // GB but takes up hardly any disk space.
        const qint64 largest = DataFile::usualLargest;
        QTest::newRow("as large as allowed") << largest << false;
        QTest::newRow("a byte too large") << largest + 1 << false;
        QTest::newRow("4 GB, sparse") << (4LL << 30) << true;
    }

    /// Reading such a file whole could take all the memory there is, and long before that hold up the start.
    void aFilePastItsLimitIsKeptAsideUnread()
    {
        QFETCH(qint64, size);
        QFETCH(bool, sparse);
        const LogStore log;
        const QTemporaryDir folder;
        DataFile file(folder.filePath("list.json"));
        // Valid JSON of that size: the list, then spaces, or zeros where the file has no data.
        const QByteArray list = R"(["kept"])";
        // The list takes 8 bytes, so size - 8 spaces fill the file exactly and the resize below
        // changes nothing. A sparse file starts with just those 8 bytes, and the resize adds the
        // rest as a hole.
        writeFile(file.path(), sparse ? list : list + QByteArray(size - list.size(), ' '));
        QVERIFY(QFile::resize(file.path(), size));
        const bool fits = size <= file.largest();

        // This first call lowers the mark and its result is of no use. The second then gives what
        // the process holds now, and the third, after the load, the peak reached during it.
        peakMemorySinceLastAsked();
        const qint64 before = peakMemorySinceLastAsked();
        QElapsedTimer timer;
        timer.start();
        const QStringList loaded = file.loadList(&StrictJson::text);
        const qint64 took = timer.elapsed();
        const qint64 grew = peakMemorySinceLastAsked() - before;

        QCOMPARE(loaded, fits ? QStringList{"kept"} : QStringList());
        if (fits) {
            QCOMPARE(messagesIn(log), QStringList());
            return;
        }
        // Even the smallest file refused here is 16 MiB and a byte, about 16384 kB, so reading it
        // whole would go far past this bound.
        QVERIFY2(grew < 1024, qPrintable(u"%1 kB"_s.arg(grew)));
        QVERIFY2(took < 1000, qPrintable(u"%1 ms"_s.arg(took)));
        const QStringList names = QDir(folder.path()).entryList(QDir::Files);
        QCOMPARE(names.size(), 1);
        // The size shows that the file was moved and not cut down to what had been read of it.
        QCOMPARE(QFileInfo(folder.filePath(names[0])).size(), size);
        QCOMPARE(messagesIn(log), QStringList{"list.json unreadable (it is larger than 16 MiB); kept as " + names[0]});
    }

    void aFileThatCantBeMovedAsideIsNeverOverwritten()
    {
        const LogStore log;
        const QTemporaryDir folder;
        // Room for the temporary file of a save, but not for the longer name of a file set aside.
        DataFile file(folder.filePath(QString(240, 'a') + ".json"));
        writeFile(file.path(), "precious");

        // The name set aside would have 240 letters, ".unreadable-" with 12 characters, at least
        // one digit and ".json": 258 or more, where Linux file systems commonly allow 255 bytes.
        // The move fails and the file stays in its place.
        QVERIFY(file.loadList(&StrictJson::text).isEmpty());
        // The list in memory is empty because the file couldn't be read, so saving it here would
        // destroy the one copy of the data. The save has to be refused and logged.
        file.save(QJsonArray());

        QCOMPARE(contentOf(file.path()), "precious");
        QVERIFY(messagesIn(log).value(0).endsWith("; kept as -"));
        QVERIFY(messagesIn(log).value(1).endsWith("because the unreadable file in its place couldn't be moved aside."));
    }

    /// As in an editor: the link stays and leads to the new file, which keeps the old one's permissions.
    void aReplacedFileStaysWhereItWas()
    {
        const QTemporaryDir folder;
        const QString real = folder.filePath("real/list.json");
        writeFile(real, "old");
        // An unusual set, 0740, so that a new file which merely got the default permissions would
        // be noticed.
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ExeOwner;
        QVERIFY(QFile::setPermissions(real, permissions));
        const QString link = folder.filePath("list.json");
        QVERIFY(QFile::link("real/list.json", link));

        Files::replace(link, "new");
        // With 250 characters in the name, 5 are left below the usual limit of 255. A temporary
        // file whose name adds more than that to the target's couldn't be made.
        Files::replace(folder.filePath(QString(250, 'b')), "long");

        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        QCOMPARE(contentOf(real), "new");
        // Qt also reports what the current user may do, in the User flags. They depend on who runs
        // the test, so they are masked out before comparing.
        QCOMPARE(QFile::permissions(real) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), permissions);
        // The full list of files also shows that neither replacement left a temporary file behind.
        QCOMPARE(filesBelow(folder.path()).keys(), (QStringList{QString(250, 'b'), "list.json", "real/list.json"}));
    }

    void whatIsNoFileIsNeverReadOrReplaced_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a pipe") << "pipe" << "it is a pipe, not a file";
        QTest::newRow("a device") << "device" << "it is a device, not a file";
        QTest::newRow("a loop of links") << "loop" << "Too many levels of symbolic links";
        QTest::newRow("a link to itself") << "self" << "Too many levels of symbolic links";
    }

    // The path under test is a link to the odd thing, so both calls have to judge what the link
    // leads to and not the link itself. Neither may change anything in the folder.
    void whatIsNoFileIsNeverReadOrReplaced()
    {
        QFETCH(QString, made);
        QFETCH(QString, reason);
        const QTemporaryDir folder;
        const QString path = folder.filePath("list.json");
        const QString target = folder.filePath("target");
        const QByteArray native = QFile::encodeName(target);
        if (made == "pipe") {
            QVERIFY(mkfifo(native.constData(), 0600) == 0);
        } else if (made == "device") {
            // Only root may make one, and only a link of root's would lead to the system's own.
            if (mknod(native.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QVERIFY(QFile::link("/dev/null", target));
        } else {
            // For "loop" the target leads back to list.json, which leads to the target. For "self"
            // the target leads to itself. Either way the system gives up following.
            QVERIFY(QFile::link(made == "loop" ? path : target, target));
        }
        QVERIFY(QFile::link(target, path));
        // Describes each entry by name, mode and link target. Contents can't be compared, as
        // reading a pipe would block, and lstat is used so that a link is described itself and not
        // what it leads to. Without the System filter, Qt would leave out pipes, devices and
        // broken links.
        const auto entries = [&] {
            QStringList described;
            for (const QFileInfo &entry :
                 QDir(folder.path())
                     .entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
                struct stat status{};
                lstat(QFile::encodeName(entry.filePath()).constData(), &status);
                described << u"%1 %2 %3"_s.arg(entry.fileName()).arg(status.st_mode).arg(entry.symLinkTarget());
            }
            return described;
        };
        const QStringList before = entries();

        // Stays empty when nothing is thrown, so the comparison below fails in that case too.
        QString error;
        try {
            Files::replace(path, "[]");
        } catch (const FileError &failure) {
            error = errorText(failure);
        }
        QCOMPARE(error, u"Couldn't save list.json (%1)."_s.arg(reason));
        QCOMPARE(entries(), before);

        // Nor read: a pipe waits for a writer, and a device may never end.
        error.clear();
        try {
            Files::read(path);
        } catch (const FileError &failure) {
            error = errorText(failure);
        }
        QCOMPARE(error, u"Couldn't read list.json (%1)."_s.arg(reason));
        QCOMPARE(entries(), before);
    }

    /// Root may write any file, but its owner made this one read-only on purpose.
    void aReadOnlyFileIsKept()
    {
        const QTemporaryDir folder;
        const QString kept = folder.filePath("kept.json");
        writeFile(kept, "kept");
        QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Renaming a new file over this one would need write access to the folder alone, and root
        // passes permission checks anyway. The refusal therefore has to come from looking at the
        // file's own permissions.
        QVERIFY_THROWS_EXCEPTION(FileError, Files::replace(kept, "lost"));
        QCOMPARE(contentOf(kept), "kept");
    }

    /// As when root saves a user's file in the user's home folder: the user can save it again.
    void aReplacedFileKeepsItsOwner()
    {
        if (geteuid() != 0)
            QSKIP("Only root may give a file to another user.");
        const QTemporaryDir folder;
        const QString users = folder.filePath("users.json");
        writeFile(users, "old");
        // The user and the group get different numbers, so that mixing them up would show.
        QVERIFY(chown(QFile::encodeName(users).constData(), 65534, 65533) == 0);
        Files::replace(users, "new");
        struct stat status{};
        QVERIFY(stat(QFile::encodeName(users).constData(), &status) == 0);
        QCOMPARE(std::pair(status.st_uid, status.st_gid), std::pair(uid_t(65534), gid_t(65533)));
        QCOMPARE(status.st_mode & 07777, 0644U);
        QCOMPARE(contentOf(users), "new");
    }

    // Two ways to fail: the disk fills up while the new content is written, and the folder doesn't
    // exist. Neither may touch the old list or leave a partial file.
    void aFailedSaveLeavesTheOldFileWhole()
    {
        const LogStore log;
        const QTemporaryDir folder;
        DataFile file(folder.filePath("list.json"));
        file.save(QJsonArray{"old"});

        {
            const FullDisk full;
            // The 100 letters with brackets and quotes make 104 bytes, past the limit of 20. The
            // old list with its 7 bytes would have fitted even then.
            file.save(QJsonArray{QString(100, 'x')});
        }
        // The folder "gone" doesn't exist. A save that put the file there after making the folder
        // would show up in the listing below.
        DataFile(folder.filePath("gone/list.json")).save(QJsonArray());

        QCOMPARE(filesBelow(folder.path()), (QMap<QString, QByteArray>{{"list.json", R"(["old"])"}}));
        QCOMPARE(messagesIn(log).filter("Saving list.json failed: ").size(), 2);
    }

    void aFailedSaveIsReportedUntilOneSucceeds_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << false << "File too large";
        QTest::newRow("dangling link") << true << "No such file or directory";
    }

    // The same DataFile fails first and then succeeds, so a failure must not keep it from saving
    // later. Each row fails for its own reason, and that reason has to reach the reported text.
    void aFailedSaveIsReportedUntilOneSucceeds()
    {
        QFETCH(bool, dangling);
        QFETCH(QString, reason);
        const LogStore log;
        const QTemporaryDir folder;
        SaveFailures failures;
        const QSignalSpy reported(&failures, &SaveFailures::failed);
        DataFile file(folder.filePath("list.json"), DataFile::Style::Compact, &failures);
        const QString target = folder.filePath("elsewhere/list.json");
        if (dangling)
            QVERIFY(QFile::link(target, file.path()));

        {
            // Optional, because the dangling link needs no full disk: there the folder it leads to
            // is missing. The limit ends with the block, before anything else is written.
            std::optional<FullDisk> full;
            if (!dangling)
                full.emplace();
            QVERIFY(!file.save(QJsonArray{QString(100, 'x')}));
        }
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0][0].toString(), u"Couldn't save list.json (%1)."_s.arg(reason));
        // Nothing is there to read after the failed save, not even a partial file. A missing file,
        // or a link that leads nowhere, gives an empty result here and no exception.
        QVERIFY(!Files::read(file.path()));

        // Makes the folder that the dangling link leads to, so that the next save can go through
        // the link. In the other row it merely adds an empty folder.
        Files::makeFolder(QFileInfo(target).path());
        QVERIFY(file.save(QJsonArray{"kept"}));
        // Still the one report from before: a save that succeeds adds none.
        QCOMPARE(reported.size(), 1);
        QCOMPARE(contentOf(file.path()), R"(["kept"])");
    }

    void aDamagedSettingsFileIsKeptAside_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QByteArray>("bytes");
        // The size of a sparse file that starts with the bytes; 0 for the bytes alone.
        QTest::addColumn<qint64>("size");
        // Empty for a file that is read.
        QTest::addColumn<QString>("reason");
        const QByteArray whole = "[General]\nmultiInstance=true\n";
        // Far above the few kilobytes that Oryn writes.
        const qint64 largest = 1 << 20;
        // The 29 bytes of the whole file and 1048547 line ends make exactly 1 MiB, the largest
        // size that is read. Blank lines change none of the settings.
        const QByteArray padding(largest - whole.size(), '\n');
        const QString format = "it is not in the settings format";

        QTest::newRow("whole") << "file" << whole << 0LL << "";
        // One bad value doesn't make the file unreadable: altFPS falls back to its default, and
        // multiInstance after it still counts.
        QTest::newRow("a value of the wrong kind") << "file" << "[General]\naltFPS=fast\n" + whole << 0LL << "";
        QTest::newRow("as large as allowed") << "file" << whole + padding << 0LL << "";
        QTest::newRow("cut in a group's name") << "file" << QByteArray("[Gener") << 0LL << format;
        QTest::newRow("cut in a key") << "file" << whole + "altF" << 0LL << format;
        // The length is given because the text holds NULs, at which a plain C string would end.
        // The \x89 isn't valid UTF-8 either, so the expected reason also fixes which of the two is
        // told.
        QTest::newRow("binary") << "file" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 0LL << "it holds a NUL";
        QTest::newRow("a NUL") << "file" << whole + "launchPace=Fa" + '\0' + "st\n" << 0LL << "it holds a NUL";
        QTest::newRow("not UTF-8") << "file" << whole + "launchPace=Fa\xffst\n" << 0LL << "it is not UTF-8 text";
        QTest::newRow("just too large") << "file" << whole + padding + '\n' << 0LL << "it is larger than 1 MiB";
        QTest::newRow("far too large") << "file" << whole << (300LL << 20) << "it is larger than 1 MiB";
        QTest::newRow("a folder") << "folder" << QByteArray() << 0LL << "it is not a file";
        // Whose opening would wait for a writer.
        QTest::newRow("a pipe") << "pipe" << QByteArray() << 0LL << "it is not a file";
    }

    /// As the data files are: a file that Oryn can't read is kept and told, and the settings start with their defaults.
    void aDamagedSettingsFileIsKeptAside()
    {
        QFETCH(QString, made);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        const LogStore log;
        const QString path = QSettings("Oryn", "Oryn").fileName();
        const QString folder = QFileInfo(path).path();
        // Clears away what earlier rows left, since the listings below count each entry in the
        // settings folder.
        Files::remove(folder);
        const auto entries = [&] {
            return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        };

        // The second time the name is taken.
        const int rounds = reason.isEmpty() ? 1 : 2;
        std::optional<Settings> settings;
        for (int round = 0; round < rounds; ++round) {
            if (made == "folder") {
                // Makes a folder where the file should be, with another inside it to show later
                // that it was moved with all it held.
                Files::makeFolder(path + "/inside");
            } else if (made == "pipe") {
                Files::makeFolder(folder);
                QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            } else {
                writeFile(path, bytes);
                if (size)
                    QVERIFY(QFile::resize(path, size));
            }
            // Making a Settings reads the file, and moves it aside if it is damaged. That leaves
            // the name free for the next round.
            settings.emplace();
        }
        // The file says true and the default is false, so this tells whether the file was read.
        // The altFPS below has to be 30 in all rows, also where the file says "fast".
        QCOMPARE(settings->flag("multiInstance", false), reason.isEmpty());
        QCOMPARE(settings->integer("altFPS", 30), 30);
        if (reason.isEmpty()) {
            QCOMPARE(messagesIn(log), QStringList());
            QCOMPARE(entries(), QStringList{"Oryn.conf"});
            return;
        }

        // After the damage, a setting is stored in a new file under the usual name. Together with
        // one kept file for each round that makes three entries.
        settings->set("altFPS", 60);
        QStringList names = entries();
        QCOMPARE(names.size(), 3);
        // "Oryn.conf" sorts before "Oryn.unreadable-", so the two kept files remain in the list.
        QCOMPARE(names.takeFirst(), "Oryn.conf");
        QVERIFY(contentOf(path).contains("altFPS=60\n"));
        const QRegularExpression keptName(R"(^Oryn\.unreadable-\d+(-2)?\.conf$)");
        for (const QString &name : std::as_const(names)) {
            QVERIFY2(keptName.match(name).hasMatch(), qPrintable(name));
            const QFileInfo kept(QDir(folder).filePath(name));
            if (made == "folder")
                QVERIFY(QFileInfo::exists(kept.filePath() + "/inside"));
            else if (made == "pipe")
                QVERIFY(kept.exists() && !kept.isFile());
            else if (size)
                QCOMPARE(kept.size(), size);
            else
                QCOMPARE(contentOf(kept.filePath()), bytes);
        }
        QStringList told = messagesIn(log);
        // The messages come in the order of the rounds and the names in the order of the alphabet.
        // These can differ when the second name is the first with -2 added.
        told.sort();
        QCOMPARE(told, (QStringList{u"Oryn.conf unreadable (%1); kept as %2"_s.arg(reason, names[0]),
                                    u"Oryn.conf unreadable (%1); kept as %2"_s.arg(reason, names[1])}));
    }

    /// Qt escapes what marks a file as damaged.
    void whatOrynWritesIsReadAgain()
    {
        const LogStore log;
        Files::remove(QFileInfo(QSettings("Oryn", "Oryn").fileName()).path());
        // Holds what would harm the file if written as it is: a NUL, a line end in the middle of a
        // value, a backslash, and characters beyond ASCII, one of them beyond 16 bits.
        const QString text = u"Fa"_s + QChar(0) + u"st\n\u00ff\U0001F3AE\\"_s;
        {
            Settings written;
            written.set("launchPace", text);
            written.set("mainAccounts", QVariantMap{{"roblox", text}});
        }
        const Settings settings;
        QCOMPARE(settings.text("launchPace"), text);
        QCOMPARE(settings.textMap("mainAccounts"), (QMap<QString, QString>{{"roblox", text}}));
        QCOMPARE(messagesIn(log), QStringList());
    }

    void aSettingIsReportedOnlyWhenItIsntStored()
    {
        const LogStore log;
        const QTemporaryDir folder;
        const QString path = folder.filePath("Oryn.conf");
        // The missing bracket gives the QSettings a format error from the start. It mustn't be
        // taken for a failed write when a setting is then stored properly.
        writeFile(path, "[General\nunreadable=1\n");
        Settings settings(std::make_unique<QSettings>(path, QSettings::IniFormat));
        const QSignalSpy reported(&settings.failures(), &SaveFailures::failed);

        settings.set("multiInstance", true);
        QVERIFY(messagesIn(log).filter("Saving the setting").isEmpty());

        const QString target = folder.filePath("elsewhere/Oryn.conf");
        // Now the settings file is a link into a folder that doesn't exist, so writes fail from
        // here on.
        QVERIFY(QFile::remove(path) && QFile::link(target, path));
        // The value is the same as before, and still the failed write is reported.
        settings.set("multiInstance", true);
        settings.set("altFPS", 60);
        QCOMPARE(messagesIn(log),
                 (QStringList{"Saving the setting multiInstance failed", "Saving the setting altFPS failed"}));
        QCOMPARE(reported.size(), 2);
        QCOMPARE(reported[1][0].toString(), "Couldn't save Oryn.conf (No such file or directory).");
        // The new value counts in the running program although it couldn't be stored.
        QCOMPARE(settings.integer("altFPS", 30), 60);

        // The next write that succeeds stores the ones that didn't.
        Files::makeFolder(QFileInfo(target).path());
        settings.set("launchPace", "Fast");
        QCOMPARE(reported.size(), 2);
        const QByteArray stored = contentOf(target);
        QVERIFY(stored.contains("altFPS=60\n") && stored.contains("launchPace=Fast\n"));
        // All three settings are in the new file, including the two whose own writes failed, so
        // neither has to be set again.
        QVERIFY2(stored.contains("multiInstance=true\n"), stored);
    }

    void aSettingThatCantTakeItsPlaceSaysWhy()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("Oryn.conf");
        Settings settings(std::make_unique<QSettings>(path, QSettings::IniFormat));
        const QSignalSpy reported(&settings.failures(), &SaveFailures::failed);
        settings.set("multiInstance", true);

        QVERIFY(QFile::remove(path));
        // A folder that isn't empty now has the file's name, so the finished new file can't be
        // renamed into its place. The reason told has to be the one from that step.
        Files::makeFolder(path + "/inside");
        settings.set("altFPS", 60);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0][0].toString(), "Couldn't save Oryn.conf (Is a directory).");
        // No temporary file may stay behind, and the folder in the way keeps what is inside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Oryn.conf"});
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"inside"});
    }

    void numbersAreReadExactlyOrNotAtAll()
    {
        const LenientJson json = LenientJson::parse(R"([9007199254740993, 3.0, 3.5, "3", null, 1e30])");
        // This is 2^53 + 1, the first whole number that a double can't hold. Read through a double
        // it would become 9007199254740992.
        QCOMPARE(json.at(0).integer(), 9007199254740993);
        QCOMPARE(json.at(1).integer(), 3);
        // Indexes 2 to 5 are 3.5, the text "3", null and 1e30, which is too large for 64 bits.
        // Index 6 is past the end of the list and must give nothing as well.
        for (int index = 2; index <= 6; ++index)
            QVERIFY(!json.at(index).integer());
        // A day has 86400 seconds, so this is one day after the start of 2001. The remaining 0.9 s
        // is dropped, not rounded up.
        QCOMPARE(Stored::isoText(Stored::dateSince2001(86400.9)), "2001-01-02T00:00:00Z");
    }

    void outsideTextCantLeaveItsFolder()
    {
        // Dots within a name are allowed, as in "b..jar". What is refused below are parts that are
        // empty or consist of one or two dots, absolute paths, backslashes and NULs.
        QCOMPARE(Files::join("/data", "1.14 Pre-Release 5/a+b..jar"), "/data/1.14 Pre-Release 5/a+b..jar");
        for (const QString &path : QStringList{"", ".", "..", "../x", "a/../../x", "/etc/x", "a//b", "a\\b", QChar(0)})
            QVERIFY_THROWS_EXCEPTION(Error, Files::join("/data", path));
        // Where a single name is wanted, a slash is refused too, though join accepts such a path.
        QVERIFY_THROWS_EXCEPTION(Error, Files::joinName("/data", "a/b"));

        // Told whole, though a C string would end at the NUL.
        const QString withNul = u"content/soun"_s + QChar(0) + u"ds/ouch.ogg"_s;
        QString refusal;
        try {
            Files::join("/data", withNul);
        } catch (const Error &error) {
            refusal = errorText(error);
        }
        QCOMPARE(refusal, R"(Refused the unsafe file name "content/soun\0ds/ouch.ogg".)");
        const LogStore log;
        // The log escapes the NUL in the same way, so the rest of the message isn't lost.
        Log::data.error(withNul);
        QCOMPARE(messagesIn(log), QStringList{R"(content/soun\0ds/ouch.ogg)"});
    }

    void aSaveWritesNothingIntoAFolderPutInThePlaceOfItsOwn_data()
    {
        QTest::addColumn<bool>("moved");
        QTest::newRow("its own moved away") << true;
        // Its number may go to the one made next.
        QTest::newRow("its own removed") << false;
    }

    // The path stays the same while the folder behind it becomes another one. A save that went by
    // the path alone would put the data into a folder that isn't the one it was loaded from.
    void aSaveWritesNothingIntoAFolderPutInThePlaceOfItsOwn()
    {
        QFETCH(bool, moved);
        const LogStore log;
        const QTemporaryDir base;
        const QString folder = base.filePath("Oryn");
        writeFile(folder + "/Roblox/rejoin.json", "[1]");
        // As the running Oryn's lock holds it.
        const int held = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        // While this is open, the system can't give the number of a removed folder to a new one,
        // so the two stay distinguishable.
        QVERIFY(held >= 0);
        const auto closing = qScopeGuard([&] { close(held); });
        SaveFailures failures;
        const QSignalSpy reported(&failures, &SaveFailures::failed);
        DataFile file(folder + "/Roblox/rejoin.json", DataFile::Style::Compact, &failures);
        // The list is loaded while the original folder is still in place, so the save further down
        // comes from a file that was read before the change.
        QCOMPARE(file.loadList([](const StrictJson &json) { return json.integer(); }), QList<qint64>{1});
        if (moved)
            QVERIFY(QDir().rename(folder, base.filePath("Oryn-moved")));
        else
            Files::remove(folder);
        QVERIFY(QDir().mkpath(folder + "/Roblox"));

        QVERIFY(!file.save(QJsonArray{2}));
        // Hidden entries are listed too, so a temporary file left in the new folder would be
        // found.
        QCOMPARE(QDir(folder + "/Roblox").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // The moved folder must not get the new list either: the save is refused as a whole and
        // not sent after the old folder.
        if (moved)
            QCOMPARE(contentOf(base.filePath("Oryn-moved/Roblox/rejoin.json")), "[1]");
        const QString words =
            "Couldn't save rejoin.json: its folder was moved or replaced while Oryn ran. Restart Oryn to use it.";
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0][0].toString(), words);
        QCOMPARE(messagesIn(log), QStringList{"Saving rejoin.json failed: " + words});
    }

    void anOlderDataFolderIsMovedOnce()
    {
        const LogStore log;
        const QTemporaryDir base;
        writeFile(base.filePath("Tov Launcher/accounts.json"), "[]");

        // The first call moves the folder. The second finds it moved already and must give the
        // same path without moving or logging anything again.
        QCOMPARE(AppPaths(base.path()).support(), base.filePath("Oryn"));
        QCOMPARE(AppPaths(base.path()).support(), base.filePath("Oryn"));

        QCOMPARE(contentOf(base.filePath("Oryn/accounts.json")), "[]");
        // The old name stays as a link to the new folder, so paths that still use it keep working.
        QCOMPARE(QFileInfo(base.filePath("Tov Launcher")).symLinkTarget(), base.filePath("Oryn"));
        const QStringList exported = log.exportText("Debian 12", std::nullopt).split('\n');
        QCOMPARE(exported.mid(1, 3), (QStringList{"Debian 12", "Roblox not installed", ""}));
        // Of the five lines, the last is the one log message. A second move would have added
        // another.
        QCOMPARE(exported.size(), 5);
        QVERIFY(exported[4].contains(
            QRegularExpression(R"(^[-\d]{10}T[:\d]{8}\.\d{3}Z \[data\] Moved data folder to Oryn$)")));
    }
};

QTEST_GUILESS_MAIN(DataFileTest)
#include "DataFileTest.moc"
