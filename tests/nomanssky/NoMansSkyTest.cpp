#include "nomanssky/NoMansSky.h"
#include "core/Files.h"
#include "core/GameLibrary.h"
#include "nomanssky/NMSBackups.h"
#include "nomanssky/NMSFiles.h"
#include "platform/Platform.h"
#include "standins/desktop/OpenedItems.h"
#include "standins/steam/SteamLibrary.h"
#include "support/Await.h"
#include "support/Scratch.h"
#include "support/TestClock.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using Contents = QMap<QString, QByteArray>;

struct Rig {
    Rig()
    {
        // Saves left by an earlier test would otherwise turn up in this one's profiles.
        steam.clear();
        clock.setNow(QDateTime({2025, 3, 4}, {12, 34, 56}, Qt::UTC));
    }

    // Writes the save and its companion, backs them up, then moves the clock on by a second so
    // that the next backup gets a stamp of its own. Tests that want equal stamps call
    // backups.backup directly.
    NMSBackups::Entry backUp(const QByteArray &bytes)
    {
        const auto entry = awaited(backups.backup({steam.writeSave("st_1", "save2.hg", bytes)}, "manual", {}));
        clock.advance(1s);
        return entry;
    }

    // Reaches the limit exactly. Version 1 is stamped 12:34:56 and version 40 is stamped 12:35:35,
    // which leaves the clock at 12:35:36.
    void fillBackups()
    {
        for (int version = 1; version <= 40; ++version)
            backUp("version " + QByteArray::number(version));
    }

    // steam comes first because profile asks it for the save folder; paths and backups likewise
    // build on the members above them.
    SteamLibrary steam;
    QString profile = steam.saveRoot() + "/st_1";
    QTemporaryDir data{QDir::homePath() + "/data"};
    platform::Platform platform = platform::makeNative();
    TestClock clock;
    NMSPaths paths{*platform.workspace, data.path()};
    NMSBackups backups{paths, *platform.desktop, clock};
};

// What a profile holds after the rig has written a save: the companion has the same bytes with "mf
// " in front.
Contents pair(const QByteArray &bytes)
{
    return {{"save2.hg", bytes}, {"mf_save2.hg", "mf " + bytes}};
}

/// The task's failure on a disk where no file can grow beyond `bytes`.
template <typename Start>
QString failureWithRoomFor(rlim_t bytes, Start start)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Leaves the hard limit as it was; a process without privileges couldn't raise it again
    // afterwards.
    const rlimit tight{bytes, usual.rlim_max};
    // Going over the limit raises this signal, which would end the test program. Ignored, it lets
    // the write fail with "File too large" instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
    return failureOf(start());
}

} // namespace

class NoMansSkyTest : public QObject {
    Q_OBJECT

private slots:
    void playsOrSellsThroughSteam()
    {
        Rig rig;
        const OpenedItems opened;
        NoMansSky game(*rig.platform.workspace);
        GameLibrary library({&game}, *rig.platform.workspace, *rig.platform.desktop);

        library.play(game);
        // The game isn't installed yet, so playing it opens its page in the store.
        QTRY_COMPARE_WITH_TIMEOUT(opened.all(), QStringList{"steam://store/275850"}, 60'000);
        rig.steam.installNoMansSky();
        library.play(game);
        // Skips the store page, which is still first in the list of opened items.
        QTRY_COMPARE_WITH_TIMEOUT(opened.all().mid(1), QStringList{"steam://rungameid/275850"}, 60'000);
    }

    void listsProfilesAsTextAndSavesByNumber()
    {
        Rig rig;
        QVERIFY(rig.paths.profiles().isEmpty());
        for (const char *name : {"save10.hg", "save3.hg", "save2.hg", "saveX.hg", "save.hg", "notes.txt", "SAVE4.hg"})
            rig.steam.writeSave("st_2", name, "x");
        for (const char *folder : {"st_100", "cache", ".DS_Store"})
            rig.steam.writeSave(folder, "save.hg", "x");

        const QString root = rig.steam.saveRoot();
        // Profiles sort as text, so st_100 comes before st_2, and folders that don't begin with
        // "st_" are left out.
        QCOMPARE(rig.paths.profiles(), QStringList({root + "/st_100", root + "/st_2"}));
        QStringList listed;
        for (const NMSSlot &save : NMSSlot::list(root + "/st_2"))
            listed << QString("%1 %2 %3").arg(save.name()).arg(save.slot()).arg(save.isAutosave() ? "auto" : "manual");
        // Saves sort by number, so 10 follows 3. Two files share a slot, the odd one being the
        // autosave: save3.hg is slot 2 auto, save10.hg slot 5 manual. A name without a usable
        // number counts as the first.
        QCOMPARE(listed.join(", "),
                 "save.hg 1 auto, saveX.hg 1 auto, save2.hg 1 manual, save3.hg 2 auto, save10.hg 5 manual");
    }

    void backsUpAndRestoresThePair()
    {
        Rig rig;
        // The length is given because the text starts with a zero byte, where a plain string would
        // end. Zero bytes and line endings must come through unchanged.
        const QByteArray original("\0\xff\r\n binary", 11);
        const auto entry = rig.backUp(original);
        QCOMPARE(entry.dir, rig.data.filePath("NoMansSky/Backups/2025-03-04T12-34-56Z save2.hg manual"));
        Contents expected = pair(original);
        expected["origin.txt"] = rig.profile.toUtf8();
        QCOMPARE(filesBelow(entry.dir), expected);
        // Unchanged, it is backed up already.
        QCOMPARE(rig.backUp(original), entry);

        const NMSSlot live{rig.steam.writeSave("st_1", "save2.hg", "changed")};
        awaited(rig.backups.restore(entry, {}));
        QCOMPARE(filesBelow(rig.profile), pair(original));
        QCOMPARE(live.modified(), NMSSlot{entry.dir + "/save2.hg"}.modified());
        const auto safety = rig.backups.list().first();
        // Two calls of backUp have moved the clock from :56 to :58, though the second made no new
        // backup.
        QCOMPARE(safety.name(), "2025-03-04T12-34-58Z save2.hg before-restore");
        QCOMPARE(filesBelow(entry.dir), expected);
        // Again over what it has just put back: nothing to keep first.
        awaited(rig.backups.restore(entry, {}));
        QCOMPARE(rig.backups.list(), QList({safety, entry}));

        // A backup without a companion leaves the live one alone, and a deleted save needs no backup first.
        QFile::remove(safety.dir + "/mf_save2.hg");
        QFile::remove(live.file);
        awaited(rig.backups.restore(safety, {}));
        QCOMPARE(filesBelow(rig.profile), Contents({{"save2.hg", "changed"}, {"mf_save2.hg", "mf " + original}}));
        QCOMPARE(rig.backups.list(), QList({safety, entry}));

        // The same save of another profile is a save of its own.
        rig.steam.writeSave("st_2", "mf_save2.hg", "mf " + original);
        // The bytes equal those of a backup that exists, but they come from another profile, so a
        // new backup has to be made.
        const auto other =
            awaited(rig.backups.backup({rig.steam.writeSave("st_2", "save2.hg", original)}, "manual", {}));
        QCOMPARE(rig.backups.list(), QList({other, safety, entry}));
    }

    void keepsTheNewestFortyAndTheOneBeingRestored()
    {
        Rig rig;
        // A hidden folder in the backup root is neither counted as a backup nor pruned as one.
        writeFile(rig.backups.root() + "/.hidden/save.hg", "x");
        rig.fillBackups();
        const auto oldest = rig.backups.list().last();

        awaited(rig.backups.restore(oldest, {}));
        QCOMPARE(filesBelow(rig.profile), pair("version 1"));
        // The live save is kept first, which makes 41: pruning to forty here would throw away the
        // very backup being restored.
        QCOMPARE(rig.backups.list().size(), 41);
        QCOMPARE(rig.backups.list().last(), oldest);

        rig.backUp("newest");
        QCOMPARE(rig.backups.list().size(), 40);
        // The next backup makes 42, so versions 1 and 2 have to go and version 3 is now the
        // oldest.
        QCOMPARE(contentOf(rig.backups.list().last().dir + "/save2.hg"), "version 3");
        QCOMPARE(contentOf(QDir::homePath() + "/.local/share/Trash/files/" + oldest.name() + "/save2.hg"), "version 1");
        QVERIFY(Files::exists(rig.backups.root() + "/.hidden"));

        // With the computer's clock set back, a new backup sorts last.
        rig.clock.setNow(rig.clock.now().addYears(-1));
        // Pruning strictly from the end of the list would remove the backup that has just been
        // made.
        QVERIFY(Files::exists(rig.backUp("backdated").dir));
    }

    void aFailedBackupLeavesNoTrace()
    {
        Rig rig;
        rig.fillBackups();
        // The store is full, so a failed backup that had already pruned an old one would be
        // noticed.
        const Contents before = filesBelow(rig.backups.root());
        const auto listed = rig.backups.list();
        const NMSSlot save{rig.steam.writeSave("st_1", "save2.hg", "0123456789")};
        const auto backUp = [&] { return rig.backups.backup(save, "manual", {}); };

        // Each limit stops a later file: the save has 10 bytes, its companion 13, and the profile
        // path in origin.txt more than 20.
        QCOMPARE(failureWithRoomFor(5, backUp), "Couldn't copy save2.hg (File too large).");
        QCOMPARE(failureWithRoomFor(11, backUp), "Couldn't copy mf_save2.hg (File too large).");
        QCOMPARE(failureWithRoomFor(20, backUp), "Couldn't save origin.txt (File too large).");
        QCOMPARE(failureOf(rig.backups.backup({rig.profile + "/save9.hg"}, "manual", {})),
                 "Couldn't copy save9.hg (No such file or directory).");

        QCOMPARE(rig.backups.list(), listed);
        QCOMPARE(filesBelow(rig.backups.root()), before);
    }

    /// A double click on Back up, then restores of the backups just made, all within the second of the last backup.
    void backupsWithinOneSecondTakeTheNextNames()
    {
        Rig rig;
        rig.fillBackups();
        // Back to 12:35:35, the second in which version 40 was made, so its name is already taken.
        rig.clock.setNow(rig.clock.now().addSecs(-1));
        const NMSSlot live{rig.steam.writeSave("st_1", "save2.hg", "first")};
        awaited(rig.backups.backup(live, "manual", {}));
        rig.steam.writeSave("st_1", "save2.hg", "second");
        const auto second = awaited(rig.backups.backup(live, "manual", {}));
        rig.steam.writeSave("st_1", "save2.hg", "third");
        // Before "second" replaces it, the live "third" is kept as number 4.
        awaited(rig.backups.restore(second, {}));
        // The first entry is that copy of "third", so this restore undoes the one before and keeps
        // "second" as number 5.
        awaited(rig.backups.restore(rig.backups.list().first(), {}));

        const QString stamp = "2025-03-04T12-35-35Z";
        QStringList listed;
        for (const auto &entry : rig.backups.list().mid(0, 6))
            listed << entry.name() + ": " + contentOf(entry.dir + "/save2.hg");
        QCOMPARE(listed, QStringList({stamp + "-5 save2.hg before-restore: second",
                                      stamp + "-4 save2.hg before-restore: third", stamp + "-3 save2.hg manual: second",
                                      stamp + "-2 save2.hg manual: first", stamp + " save2.hg manual: version 40",
                                      "2025-03-04T12-35-34Z save2.hg manual: version 39"}));
        QCOMPARE(rig.backups.list().size(), 40);
        QCOMPARE(contentOf(rig.profile + "/save2.hg"), "third");
    }

    void tenOrMoreWithinOneSecondSortByTheirNumber()
    {
        Rig rig;
        rig.fillBackups();
        for (int made = 0; made < 11; ++made)
            awaited(rig.backups.backup({rig.steam.writeSave("st_1", "save2.hg", "again " + QByteArray::number(made))},
                                       "manual", {}));

        QStringList listed;
        // The newest entry is number 11, so index 9 is number 2 and index 10 the one without a
        // number. Sorted as text, -2 would come ahead of -11 and -10.
        for (const auto &entry : rig.backups.list().mid(9, 4))
            listed << entry.name() + ": " + contentOf(entry.dir + "/save2.hg");
        const QString stamp = "2025-03-04T12-35-36Z";
        QCOMPARE(listed, QStringList({stamp + "-2 save2.hg manual: again 1", stamp + " save2.hg manual: again 0",
                                      "2025-03-04T12-35-35Z save2.hg manual: version 40",
                                      "2025-03-04T12-35-34Z save2.hg manual: version 39"}));
        QCOMPARE(rig.backups.list().first().name(), stamp + "-11 save2.hg manual");
        QCOMPARE(rig.backups.list().size(), 40);
    }

    void aFailedRestoreLosesNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("failure");
        // A null array tells the test to delete the file, while the empty but not null one further
        // down writes an empty file.
        const QByteArray removed;
        const QByteArray large(2000, 'x');
        const QString noOrigin = "Nothing was restored: this backup doesn't say which folder it came from.";

        QTest::newRow("no save") << "save2.hg" << removed << 1000 << "Nothing was restored: this backup holds no save.";
        QTest::newRow("no origin") << "origin.txt" << removed << 1000 << noOrigin;
        QTest::newRow("empty origin") << "origin.txt" << QByteArray("") << 1000 << noOrigin;
        QTest::newRow("origin gone") << "origin.txt" << QByteArray("/no/such/profile") << 1000
                                     << "Couldn't copy save2.hg (No such file or directory).";
        // The live save and its companion fit into 20 bytes but the origin doesn't, so the safety
        // copy fails before the profile is touched.
        QTest::newRow("backing up first")
            << "save2.hg" << QByteArray("x") << 20 << "Couldn't save origin.txt (File too large).";
        QTest::newRow("the save") << "save2.hg" << large << 1000 << "Couldn't copy save2.hg (File too large).";
        // The save fits and its companion doesn't, so the live save has to be put back.
        QTest::newRow("the companion") << "mf_save2.hg" << large << 1000
                                       << "Couldn't copy mf_save2.hg (File too large).";
    }

    void aFailedRestoreLosesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(int, room);
        Rig rig;
        // Makes 39 older backups, which with the one below reach the limit of forty. A safety copy
        // would be one too many and tempt the restore into pruning.
        for (int older = 10; older < 49; ++older)
            writeFile(rig.backups.root() + QString("/19%1/save.hg").arg(older), "older");
        const auto entry = rig.backUp("backed up");
        rig.steam.writeSave("st_1", "save2.hg", "live");
        if (content.isNull())
            QFile::remove(entry.dir + '/' + file);
        else
            writeFile(entry.dir + '/' + file, content);
        const Contents before = filesBelow(rig.backups.root());

        QTEST(failureWithRoomFor(room, [&] { return rig.backups.restore(entry, {}); }), "failure");
        // Whatever went wrong, the profile holds the live pair, never a mix of old and new.
        QCOMPARE(filesBelow(rig.profile), pair("live"));
        const Contents after = filesBelow(rig.backups.root());
        // Looks just for what was there before, since a restore that fails late may leave its
        // safety copy behind.
        for (const auto &[path, bytes] : before.asKeyValueRange())
            QCOMPARE(after.value(path), bytes);
    }

    void takesTheSaveBackWhenItsCompanionCannotFollow()
    {
        Rig rig;
        const NMSSlot source{rig.steam.writeSave("st_2", "save2.hg", "new")};
        // A folder with a file in it has the companion's name, so the save can be copied but its
        // companion can't.
        writeFile(rig.profile + "/mf_save2.hg/in the way", "x");
        // Without an earlier save, the copied one has to be removed again; with one, the old bytes
        // have to come back.
        for (const bool hadSave : {false, true}) {
            if (hadSave)
                writeFile(rig.profile + "/save2.hg", "live");
            const Contents before = filesBelow(rig.profile);
            QVERIFY_THROWS_EXCEPTION(FileError, NMSFiles::copyTogether(source.files(), rig.profile));
            QCOMPARE(filesBelow(rig.profile), before);
        }
    }

    void refusesToRestoreWhileTheGameRuns()
    {
        Rig rig;
        const auto entry = rig.backUp("backed up");
        rig.steam.writeSave("st_1", "save2.hg", "live");
        const platform::Pid game = SteamLibrary::startNoMansSky();
        const auto end = qScopeGuard([&] { rig.platform.workspace->forceTerminate(game); });
        // The process takes a moment to be recognised as the game, and a restore before that would
        // be allowed.
        QVERIFY(eventually([&] { return rig.paths.isRunning(); }));

        QCOMPARE(failureOf(rig.backups.restore(entry, {})),
                 "Quit No Man's Sky first: the game overwrites saves while running.");
        QCOMPARE(filesBelow(rig.profile), pair("live"));
        // Refused before anything was written: not even a safety copy was made.
        QCOMPARE(rig.backups.list().size(), 1);

        NoMansSky(*rig.platform.workspace).terminate();
        QVERIFY(eventually([&] { return !rig.paths.isRunning(); }));
        // An empty text means that the task didn't fail: the same restore works once the game has
        // quit.
        QCOMPARE(failureOf(rig.backups.restore(entry, {})), QString());
    }
};

QTEST_GUILESS_MAIN(NoMansSkyTest)
#include "NoMansSkyTest.moc"
