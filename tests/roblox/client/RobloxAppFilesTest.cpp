/*
 * Tests what is written into the Roblox app: the flags file, the mods and the updates. Each test
 * builds a rig with its own app, data folder and release server, and mostly compares the whole app
 * before and after. Applying mods copies them over the app's files, keeps the originals under
 * Backups and lists the mods in mods-applied.json; restoring undoes that from the record, the
 * backups and the contents. The tests break this cycle on purpose, with a limit on file sizes, a
 * child process that gets killed or a falsified record, and then check that no original is lost.
 */
#include "core/Files.h"
#include "roblox/client/RobloxAppRig.h"
#include "roblox/web/LauncherError.h"
#include "standins/desktop/AppBundle.h"

#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using Flags = FastFlagStore::Flags;

namespace {

const QString ouch = "content/sounds/ouch.ogg";
const QString cursor = "content/textures/cursor.png";
// The leading dot shows that a hidden file counts as a mod like any other.
const QString added = "content/fonts/new/.Rounded.ttf";

/// Three mods: one adds a file in new folders, two replace the app's own.
void addMods(RobloxAppRig &rig)
{
    for (const QString &mod : {ouch, cursor, added})
        writeFile(rig.app.mods.folder() + '/' + mod, "mod");
}

/// The app's own files where the mods go, by their paths.
QMap<QString, QByteArray> ownFiles(const RobloxAppRig &rig)
{
    // Reads what is in the app now, so it has to be called before the mods are applied.
    return {{ouch, contentOf(rig.resource(ouch))}, {cursor, contentOf(rig.resource(cursor))}};
}

QString support(const RobloxAppRig &rig, const QString &path)
{
    return rig.paths.support() + '/' + path;
}

/// While it lives, writing past `bytes` fails in every file, as on a full disk. Permissions wouldn't stop root.
auto limitFileSize(rlim_t bytes)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // By default the signal would kill the process. Ignored, it lets the write fail with an error
    // instead, and it stays ignored after the limit is lifted.
    std::signal(SIGXFSZ, SIG_IGN);
    // Lowers only the soft limit. Once lowered, the hard one couldn't be raised again without
    // privileges.
    const rlimit limit{.rlim_cur = bytes, .rlim_max = before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    // The caller has to keep the result in a named variable, because the old limit comes back as
    // soon as the guard is destroyed.
    return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

struct ChangeAlone {
    bool killed;
    // Empty when the change succeeded, and of no use when the process was killed.
    QByteArray failure;
};

/// Changes the mods in a process of its own, which prints its failure unless the system kills it.
ChangeAlone changeModsAlone(const RobloxAppRig &rig, rlim_t bytes, const QString &change, const QString &harm = {})
{
    // The limit holds for a whole process and the kill ends it, so neither may happen in the test
    // program itself.
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + "/oryn_mods_once",
                {rig.folder.path(), QString::number(bytes), change, harm});
    // A child that hangs ends the whole run, since its state would tell nothing about the change.
    if (!child.waitForFinished(60'000))
        qFatal("oryn_mods_once didn't end");
    return {child.exitStatus() == QProcess::CrashExit, child.readAll()};
}

/// Whether the process that changed the mods was killed, rather than ending by itself.
bool killedChangingMods(const RobloxAppRig &rig, rlim_t bytes, const QString &change)
{
    const ChangeAlone result = changeModsAlone(rig, bytes, change);
    // An orderly failure is neither of the two outcomes the caller tells apart, so it stops the
    // run rather than count as "not killed".
    if (!result.killed && !result.failure.isEmpty())
        qFatal("oryn_mods_once failed: %s", result.failure.constData());
    return result.killed;
}

QString update(RobloxAppRig &rig, QStringList *statuses = nullptr)
{
    QStringList unused;
    // Takes the texts when the caller doesn't want them. A list that is passed in is added to and
    // not cleared, so it gathers the statuses of several updates.
    QStringList &texts = statuses ? *statuses : unused;
    return failureOf(rig.app.updater.updateIfNeeded([&](const QString &text) { texts << text; }, {}));
}

QStringList updateLeftovers()
{
    // Looks in the common temporary folder, so anything there with such a name counts, whoever
    // made it.
    return QDir::temp().entryList({"oryn-roblox-*"});
}

/// What the next start sweeps away after a kill.
void removeTemporaries(const QString &folder)
{
    // Gathered first and removed afterwards, so that no folder disappears while the iterator is
    // still walking through it.
    QStringList found;
    for (QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
         walk.hasNext();) {
        if (const QFileInfo item = walk.nextFileInfo(); Files::isTemporary(item.fileName()))
            found << item.filePath();
    }
    for (const QString &path : std::as_const(found))
        Files::remove(path);
}

} // namespace

class RobloxAppFilesTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheUsersFlagsUnderTheProfileAndTheLock()
    {
        RobloxAppRig rig;
        FastFlagStore &store = rig.app.flags;
        store.setLockVersion(false);
        store.apply(false);
        // With neither flags nor the lock there is nothing to write, and not even the folder is
        // made.
        QVERIFY(!Files::exists(QFileInfo(rig.flagsFile()).path()));

        store.setLockVersion(true);
        store.set("FFlagDebugMacDisableUpdates", "False");
        store.setFpsCap(144);
        // What the file has to hold: the lock's "True" wins over the user's "False" for the same
        // flag, while the store goes on keeping the user's value, as the restarted one shows
        // below.
        const Flags own{{"DFFlagDebugMacDisableUpdates", "True"},
                        {"FFlagDebugMacDisableUpdates", "True"},
                        {"DFIntTaskSchedulerTargetFps", "144"}};
        store.apply(false);
        QCOMPARE(rig.writtenFlags(), own);
        store.apply(true);
        // The profile for alts takes the file from three flags to 13, and its cap of 30 covers the
        // user's 144.
        QCOMPARE(rig.writtenFlags().size(), 13);
        QCOMPARE(rig.writtenFlags()["DFIntTaskSchedulerTargetFps"], "30");
        // 0 means no cap of the profile's own, so the user's 144 shows through again.
        store.setAltFPS(0);
        store.apply(true);
        QCOMPARE(rig.writtenFlags()["DFIntTaskSchedulerTargetFps"], "144");
        // With the profile switched off, applying for an alt writes the same as for the main
        // account.
        store.setLowGraphicsAlts(false);
        store.apply(true);
        QCOMPARE(rig.writtenFlags(), own);

        store.setLockVersion(false);
        // Reads everything from disk again. It has to find the user's own flags and nothing of the
        // lock or the profile, which belong to the written file alone.
        const FastFlagStore restarted(rig.paths, rig.settings);
        QCOMPARE(restarted.flags(),
                 (Flags{{"FFlagDebugMacDisableUpdates", "False"}, {"DFIntTaskSchedulerTargetFps", "144"}}));
        QVERIFY(!restarted.lockVersion() && !restarted.lowGraphicsAlts() && restarted.altFPS() == 0);

        store.clear();
        store.apply(false);
        // The file is emptied and not left alone, or the flags of the last start would stay in
        // force.
        QCOMPARE(rig.writtenFlags(), Flags());
        QCOMPARE(contentOf(support(rig, "fastflags.json")), "{}");
        Files::remove(rig.bundle);
        QVERIFY_THROWS_EXCEPTION(LauncherError, store.apply(false));
    }

    void editsAndImportsFlags()
    {
        RobloxAppRig rig;
        FastFlagStore &store = rig.app.flags;
        // A name of nothing but white space is ignored, without even saving the store.
        store.set(" \t", "1");
        QVERIFY(!Files::exists(support(rig, "fastflags.json")));
        // The name is trimmed but the value isn't: "Kept" gets " 1".
        store.set(" Kept\t", " 1");
        // Import turns each value into text and keeps names as they are, even " F". The large
        // number is 2^53 + 1, which a double can't hold: read as one it would come out as
        // 9007199254740992.
        QCOMPARE(store.importJSON("{\"A\":true,\"B\":2,\"C\":\"x\",\"D\":1.5,\"E\":9007199254740993,\" F\":[1]}"), 6);
        const Flags merged{{"Kept", " 1"}, {"A", "True"}, {"B", "2"},
                           {"C", "x"},     {"D", "1.5"},  {"E", "9007199254740993"},
                           {" F", "[1]"}};
        QCOMPARE(store.flags(), merged);

        // Counts from here on: two imports that fail and one that changes nothing mustn't announce
        // a change.
        const QSignalSpy changes(&store, &FastFlagStore::flagsChanged);
        QVERIFY_THROWS_EXCEPTION(Error, store.importJSON("[1]"));
        QVERIFY_THROWS_EXCEPTION(Error, store.importJSON("{\"A\":"));
        store.importJSON(store.exportJSON());
        QCOMPARE(changes.size(), 0);
        // Has to remove the name exactly as it was imported. Trimmed like a new name, it would
        // miss the flag.
        store.set(" F", std::nullopt);
        QVERIFY(!store.flags().contains(" F"));
    }

    void presetsAreViewsOfTheFlags()
    {
        RobloxAppRig rig;
        FastFlagStore &store = rig.app.flags;
        // Values as a user might import them. "+144" still reads as a cap of 144, but "4.0" and
        // "00" aren't taken for the presets, and the two grass distances at 0 aren't enough for
        // noGrass.
        store.importJSON(
            "{\"DFIntTaskSchedulerTargetFps\":\"+144\",\"FIntDebugForceMSAASamples\":\"4.0\","
            "\"FIntRenderShadowIntensity\":\"00\",\"FIntFRMMinGrassDistance\":0,\"FIntFRMMaxGrassDistance\":0}");
        QCOMPARE(store.fpsCap(), 144);
        QVERIFY(!store.msaa() && !store.noShadows() && !store.noGrass());

        store.setTextureQuality(0);
        store.setMsaa(2);
        store.setNoGrass(true);
        store.setNoShadows(true);
        // A texture quality of 0 is a choice and differs from none, so it is compared with 0 and
        // not tested for truth.
        QVERIFY(store.textureQuality() == 0 && store.msaa() == 2 && store.noGrass() && store.noShadows());
        QCOMPARE(store.flags()["DFFlagTextureQualityOverrideEnabled"], "True");

        store.setTextureQuality({});
        store.setMsaa({});
        store.setFpsCap({});
        store.setNoGrass(false);
        store.setNoShadows(false);
        // Switching a preset off has to remove each flag it stands for, including the odd values
        // imported at the start.
        QCOMPARE(store.flags(), Flags());
    }

    void modsComeOffWithoutATrace()
    {
        RobloxAppRig rig;
        const ModManager &mods = rig.app.mods;
        addMods(rig);
        // Over a link, over a whole folder, and into a folder that the app keeps empty.
        QVERIFY(QFile::link("sounds/ouch.ogg", rig.resource("content/link")));
        writeFile(rig.resource("folder/own"), "own");
        QDir().mkpath(rig.resource("empty"));
        QFile::setPermissions(rig.resource(cursor), QFile::ReadOwner | QFile::ExeOwner);
        for (const char *mod : {"content/link", "folder", "empty/mod", "content/.DS_Store"})
            writeFile(mods.folder() + '/' + mod, "mod");
        // A link in the mods folder isn't a mod, even when it leads to a proper file.
        QVERIFY(QFile::link(rig.resource(ouch), mods.folder() + "/linked"));
        const auto original = rig.appContents();

        // Six of the eight entries in the mods folder: .DS_Store and the link are left out.
        const QStringList listed{added, "content/link", ouch, cursor, "empty/mod", "folder"};
        QCOMPARE(awaited(mods.availableMods({})), listed);
        QCOMPARE(awaited(mods.apply({})), 6);
        const auto modded = rig.appContents();
        QCOMPARE(awaited(mods.apply({})), 6);
        // Applying again changes nothing. Above all it mustn't take the mods that now lie in the
        // app for originals.
        QCOMPARE(rig.appContents(), modded);
        QCOMPARE(awaited(mods.appliedCount({})), 6);
        for (const QString &mod : listed)
            QCOMPARE(contentOf(rig.resource(mod)), "mod");
        QVERIFY(contentOf(support(rig, "mods-applied.json"))
                    .startsWith("{\"files\":[{\"hadOriginal\":false,\"path\":\"" + added.toUtf8() + "\"},"));

        // Without its mods folder, apply has nothing to lay and takes off what lay there, just as
        // restore would.
        Files::remove(mods.folder());
        QCOMPARE(awaited(mods.apply({})), 0);
        QCOMPARE(rig.appContents(), original);
        // The record, the backups and their folders all have to be gone, not merely empty.
        QCOMPARE(QDir(rig.paths.support()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    /// As the limit rises, the failure moves through each save of the record, the large backup and the large mod.
    void modsComeOffAfterAFailureAtAnyStep()
    {
        RobloxAppRig rig;
        addMods(rig);
        writeFile(rig.resource(ouch), QByteArray(130, 'o'));
        writeFile(rig.app.mods.folder() + '/' + cursor, QByteArray(260, 'm'));
        const auto original = rig.appContents();

        QSet<QString> failures;
        // The last limit is 240, still short of the 260 bytes of the large mod, so no round can
        // succeed.
        for (rlim_t limit = 0; limit < 260; limit += 20) {
            {
                const auto full = limitFileSize(limit);
                // Cuts the system's reason, which follows in brackets, so that the set holds one
                // text for each step that failed.
                failures << failureOf(rig.app.mods.apply({})).section(" (", 0, 0);
            }
            // Runs after the block has lifted the limit, so it has room to undo whatever the
            // failed step left.
            QCOMPARE(failureOf(rig.app.mods.restore({})), "");
            QCOMPARE(rig.appContents(), original);
        }
        const QSet<QString> expected{"Couldn't save mods-applied.json", "Couldn't copy ouch.ogg",
                                     "Couldn't copy cursor.png"};
        QCOMPARE(failures, expected);

        awaited(rig.app.mods.apply({}));
        {
            // Too little for the original of 130 bytes, so the restore fails partway and has to
            // leave enough for the next one to finish.
            const auto full = limitFileSize(100);
            QVERIFY(!failureOf(rig.app.mods.restore({})).isEmpty());
        }
        awaited(rig.app.mods.restore({}));
        QCOMPARE(rig.appContents(), original);
    }

    /// Past its limit on a file's size the system kills a process at that very write, with no chance to tidy up. At
    /// each such point each of the app's files and each backup is whole: the one before or the one after.
    void aKilledChangeLeavesEveryFileWhole()
    {
        RobloxAppRig rig;
        addMods(rig);
        writeFile(rig.resource(ouch), QByteArray(300, 'o'));
        writeFile(rig.resource(cursor), QByteArray(500, 'c'));
        // Each version of a file has its own length and letter, so that a part of one can't pass
        // for the whole of another.
        const QMap<QString, QByteArray> own{{ouch, QByteArray(300, 'o')}, {cursor, QByteArray(500, 'c')}};
        writeFile(rig.app.mods.folder() + '/' + ouch, QByteArray(400, 'n'));
        writeFile(rig.app.mods.folder() + '/' + cursor, QByteArray(600, 'm'));
        const auto original = rig.appContents();
        awaited(rig.app.mods.apply({}));
        const auto modded = rig.appContents();
        awaited(rig.app.mods.restore({}));

        const auto verifyWhole = [&](rlim_t bytes) {
            for (const QString &mod : {ouch, cursor, added}) {
                const QByteArray now = contentOf(rig.resource(mod));
                // Either the mod or the app's own file will do, and for the added file, which the
                // app never had, being absent.
                const bool whole = now == contentOf(rig.app.mods.folder() + '/' + mod)
                                || (own.contains(mod) ? now == own[mod] : !Files::exists(rig.resource(mod)));
                QVERIFY2(whole, qPrintable(u"%1 after a kill at %2 bytes"_s.arg(mod).arg(bytes)));
            }
            for (const auto &[path, content] : filesBelow(support(rig, "Backups")).asKeyValueRange()) {
                if (!Files::isTemporary(QFileInfo(path).fileName()))
                    QCOMPARE(content, own.value(path));
            }
        };
        // A restore after the record was damaged leaves the backups where they are until it is done.
        for (const QString change : {"apply", "restore", "restore unrecorded"}) {
            for (rlim_t bytes = 0; bytes < 650; bytes += 25) {
                // A restore needs mods to take off, whereas apply starts from the app as it was.
                if (change != "apply")
                    awaited(rig.app.mods.apply({}));
                if (change == "restore unrecorded")
                    writeFile(support(rig, "mods-applied.json"), "{");
                // Passes on the first word, so "restore unrecorded" runs a plain restore, which
                // finds the damaged record.
                const bool killed = killedChangingMods(rig, bytes, change.section(' ', 0, 0));
                // The largest file decides: 600 bytes for a mod going in, 500 for an original
                // coming back. A file of exactly the limit still fits, so apply is killed at 575
                // but not at 600.
                QCOMPARE(killed, bytes < (change == "apply" ? 600 : 500));
                verifyWhole(bytes);
                if (QTest::currentTestFailed())
                    return;
                // The copies that were on their way in are all that the kill left besides, and the next change
                // finishes what it finds or takes it back.
                removeTemporaries(rig.bundle);
                removeTemporaries(rig.paths.support());
                if (change == "apply") {
                    // The next apply has to end with the same app as one that wasn't interrupted.
                    QCOMPARE(awaited(rig.app.mods.apply({})), 3);
                    QCOMPARE(rig.appContents(), modded);
                }
                awaited(rig.app.mods.restore({}));
                QCOMPARE(rig.appContents(), original);
            }
        }
    }

    /// A folder in the app, or a mod in the place of one, steps aside for the moment between two renames. When the
    /// system refuses the second, what stepped aside comes back at once, and the next change finds the app as it was.
    void whatStepsAsideComesBackWhenTheRenameFails()
    {
        RobloxAppRig rig;
        // The app has a folder where the mod is a plain file of the same name, so the whole folder
        // has to make way.
        writeFile(rig.resource("folder/own"), "own");
        writeFile(rig.app.mods.folder() + "/folder", "mod");
        const auto original = rig.appContents();
        const auto failure = [&](const QString &change) {
            // No limit on sizes here: the child is told to refuse a rename instead.
            const ChangeAlone result = changeModsAlone(rig, RLIM_INFINITY, change, "refuse-return");
            // "killed" matches none of the expected messages, so a child that is killed fails the
            // comparison.
            return result.killed ? "killed" : QString::fromUtf8(result.failure);
        };

        QCOMPARE(failure("apply"), "Couldn't replace folder (Permission denied).");
        QCOMPARE(rig.appContents(), original);
        QCOMPARE(awaited(rig.app.mods.apply({})), 1);
        const auto modded = rig.appContents();
        QCOMPARE(failure("restore"), "Couldn't replace folder (Permission denied).");
        // A failed restore has to leave the mods in place, so that the restore below still finds
        // everything it needs.
        QCOMPARE(rig.appContents(), modded);
        awaited(rig.app.mods.restore({}));
        QCOMPARE(rig.appContents(), original);
    }

    void noBackupIsLost_data()
    {
        using Harm = std::function<void(RobloxAppRig &)>;
        QTest::addColumn<Harm>("harm");
        QTest::addColumn<bool>("fails");
        // Renames the key, so that the app's version can't be read and the backups can't be
        // matched to it.
        QTest::newRow("unreadable version") << Harm([](RobloxAppRig &rig) {
            const QString info = rig.bundle + "/Contents/Info.plist";
            writeFile(info, contentOf(info).replace("CFBundleShortVersionString", "Other"));
        }) << true;
        QTest::newRow("damaged record") << Harm([](RobloxAppRig &rig) {
            writeFile(support(rig, "mods-applied.json"), "{");
            // The second apply finds mods in the app and no readable record, and mustn't back up
            // the mods over the originals.
            QCOMPARE(awaited(rig.app.mods.apply({})), 3);
        }) << false;
        QTest::newRow("another backup missing")
            << Harm([](RobloxAppRig &rig) { Files::remove(support(rig, "Backups/" + cursor)); }) << true;
    }

    void noBackupIsLost()
    {
        // The type is written out because its short name is local to the function that makes the
        // rows. Both have to name the same type.
        QFETCH(std::function<void(RobloxAppRig &)>, harm);
        QFETCH(bool, fails);
        RobloxAppRig rig;
        addMods(rig);
        const QByteArray own = contentOf(rig.resource(ouch));
        awaited(rig.app.mods.apply({}));

        harm(rig);
        QCOMPARE(!failureOf(rig.app.mods.restore({})).isEmpty(), fails);
        // Whether or not the restore fails, the original has to be somewhere in the data folder,
        // under any name.
        QVERIFY(filesBelow(rig.paths.support()).values().contains(own));
        // A restore that fails leaves the mod where it is, rather than a gap in the app.
        if (fails)
            QCOMPARE(contentOf(rig.resource(cursor)), "mod");
    }

    /// While the app is away its files may still hold the mods, so the record and the backups wait for it.
    void modsComeOffOnlyWhenTheAppIsBack()
    {
        RobloxAppRig rig;
        addMods(rig);
        const auto original = rig.appContents();
        awaited(rig.app.mods.apply({}));
        const auto kept = filesBelow(rig.paths.support());
        const QString away = rig.folder.filePath("away");
        Files::rename(rig.bundle, away);

        QCOMPARE(failureOf(rig.app.mods.restore({})), "Roblox isn't installed.");
        QCOMPARE(failureOf(rig.app.mods.apply({})), "Roblox isn't installed.");
        QCOMPARE(filesBelow(rig.paths.support()), kept);
        // The count goes by the record, so it doesn't need the app.
        QCOMPARE(awaited(rig.app.mods.appliedCount({})), 3);

        Files::rename(away, rig.bundle);
        awaited(rig.app.mods.restore({}));
        QCOMPARE(rig.appContents(), original);
        // Once the app is back and restored, only the user's mods folder is left of Oryn's data.
        QCOMPARE(QDir(rig.paths.support()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Modifications"});
    }

    void modsComeOffAfterTheirRecordIsDamaged_data()
    {
        using Damage = std::function<QByteArray(QByteArray)>;
        QTest::addColumn<Damage>("damage");
        // Makes a damage that ignores the record and puts fixed bytes in its place.
        const auto as = [](const QByteArray &bytes) { return Damage([bytes](const QByteArray &) { return bytes; }); };
        QTest::newRow("empty") << as("");
        QTest::newRow("cut") << Damage([](const QByteArray &record) { return record.first(record.size() / 2); });
        // The length is given because the bytes contain NULs, at which a plain string would end: 8
        // + 4 + 4 + 1 = 17.
        QTest::newRow("binary") << as(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17));
        // The byte 0xc3 opens a sequence of two bytes in UTF-8, and "(" can't be the second.
        QTest::newRow("bad UTF-8") << Damage([](QByteArray record) { return record.replace("ouch", "o\xc3(ch"); });
        // The brackets match, but their depth of 100,000 mustn't exhaust the stack of whatever
        // reads them.
        QTest::newRow("nested") << as(QByteArray(100'000, '[') + QByteArray(100'000, ']'));
        QTest::newRow("a list") << Damage([](const QByteArray &record) { return '[' + record + ']'; });
        // A number where true or false belongs makes the record unreadable, rather than being
        // taken for true.
        QTest::newRow("a wrong type") << Damage(
            [](QByteArray record) { return record.replace("\"hadOriginal\":true", "\"hadOriginal\":1"); });
        // The escape is plain text in the file and becomes a NUL only when the JSON is read.
        QTest::newRow("a NUL in a path") << Damage(
            [](QByteArray record) { return record.replace("content/sounds/", "content/soun\\u0000ds/"); });
        // Whole, but far larger than any record of Oryn's.
        QTest::newRow("too large") << Damage(
            [](const QByteArray &record) { return record + QByteArray(1 << 20, ' '); });
    }

    /// The mods' copies in the app then have nothing that tells of them but their contents, and the backups.
    void modsComeOffAfterTheirRecordIsDamaged()
    {
        QFETCH(std::function<QByteArray(QByteArray)>, damage);
        RobloxAppRig rig;
        addMods(rig);
        const auto own = ownFiles(rig);
        const auto original = rig.appContents();
        const QString record = support(rig, "mods-applied.json");

        // One round applies over the damaged record before it restores, the other restores
        // straight away.
        for (const bool applyFirst : {true, false}) {
            QCOMPARE(awaited(rig.app.mods.apply({})), 3);
            const QByteArray damaged = damage(contentOf(record));
            // Makes sure that the damage did something. A replacement that found no match would
            // let the row pass without testing anything.
            QVERIFY(damaged != contentOf(record));
            writeFile(record, damaged);
            QCOMPARE(awaited(rig.app.mods.appliedCount({})), 0);
            if (applyFirst)
                QCOMPARE(awaited(rig.app.mods.apply({})), 3);
            QCOMPARE(failureOf(rig.app.mods.restore({})), "");
            QCOMPARE(rig.appContents(), original);
        }

        // Each damaged record and each set of backups is kept, and told.
        const QStringList kept = QDir(rig.paths.support()).entryList({"Backups.unrecorded-*"});
        // One set for each of the two rounds: the second mustn't overwrite the first.
        QCOMPARE(kept.size(), 2);
        for (const QString &folder : kept) {
            for (const auto &[path, bytes] : own.asKeyValueRange())
                QCOMPARE(contentOf(support(rig, folder + '/' + path)), bytes);
        }
        QCOMPARE(QDir(rig.paths.support()).entryList({"mods-applied.unreadable-*.json"}).size(), 2);
        const QStringList messages = messagesIn(rig.log);
        // The ending "-2" is for a second record that would otherwise get the same name as the
        // first.
        QCOMPARE(messages
                     .filter(QRegularExpression("^mods-applied.json unreadable \\(.+\\); kept as "
                                                "mods-applied.unreadable-\\d+(-2)?.json$"))
                     .size(),
                 2);
        for (const QString &folder : kept)
            QVERIFY(messages.contains("Mod backups without a record of their mods were kept as " + folder));
        // The mods and backups were all there, so nothing had to be left undecided.
        QCOMPARE(messages.filter("Couldn't tell"), QStringList());
        // The path with a NUL in it mustn't reach the log.
        QCOMPARE(messages.filter(QString(QChar(0))), QStringList());
    }

    /// Where a damaged record leaves Oryn unsure of the app's own file, it says so, and where it keeps the backups.
    void whatTheContentsCantTellIsTold()
    {
        RobloxAppRig rig;
        addMods(rig);
        const QByteArray ownOuch = contentOf(rig.resource(ouch));
        const QByteArray ownCursor = contentOf(rig.resource(cursor));
        const QString record = support(rig, "mods-applied.json");

        // One mod changed after it was laid, and another taken out of the mods folder.
        awaited(rig.app.mods.apply({}));
        // Now the app's copy, "mod", equals neither the mod in the folder nor the backup, so
        // nothing shows whose it is.
        writeFile(rig.app.mods.folder() + '/' + ouch, "newer mod");
        Files::remove(rig.app.mods.folder() + '/' + cursor);
        writeFile(record, "{");
        awaited(rig.app.mods.restore({}));
        QCOMPARE(contentOf(rig.resource(ouch)), "mod");
        QCOMPARE(contentOf(rig.resource(cursor)), "mod");
        // This mod is unchanged and has no backup, so its copy is known for a mod and can go.
        QVERIFY(!Files::exists(rig.resource(added)));
        const QString kept = QDir(rig.paths.support()).entryList({"Backups.unrecorded-*"}).value(0);
        QCOMPARE(contentOf(support(rig, kept + '/' + ouch)), ownOuch);
        QCOMPARE(contentOf(support(rig, kept + '/' + cursor)), ownCursor);
        QVERIFY(messagesIn(rig.log).contains(
            u"Couldn't tell what is Roblox's own at %1, %2: what is there is neither the mod nor its backup, so it was "
            "left as it is. The backups are kept in %3"_s.arg(ouch, cursor, kept)));

        // Without backups nothing tells whether the app had a file of its own where a mod's copy lies.
        writeFile(rig.resource(ouch), ownOuch);
        writeFile(rig.resource(cursor), ownCursor);
        addMods(rig);
        awaited(rig.app.mods.apply({}));
        // The app's files are now the mods byte for byte, with neither a record nor a backup to
        // say what was there before.
        Files::remove(support(rig, "Backups"));
        writeFile(record, "");
        awaited(rig.app.mods.apply({}));
        awaited(rig.app.mods.restore({}));
        // That includes the two for which the app had files of its own: a mod's copy isn't left in
        // the app as if it were Roblox's.
        for (const QString &mod : {ouch, cursor, added})
            QVERIFY2(!Files::exists(rig.resource(mod)), qPrintable(mod));
        QVERIFY(
            messagesIn(rig.log).contains(u"Couldn't tell whether Roblox has files of its own at %1, %2, %3: with no "
                                         "backups to go by, the mods there were removed"_s.arg(added, ouch, cursor)));
    }

    void aRecordThatLiesIsJudgedByTheContents_data()
    {
        using Lie = std::function<void(RobloxAppRig &, const QString &record)>;
        QTest::addColumn<Lie>("lie");
        // Edits the text of the record, so "from" has to match its compact form exactly, with no
        // spaces and the keys in order.
        const auto replace = [](const QByteArray &from, const QByteArray &to) {
            return Lie(
                [=](RobloxAppRig &, const QString &record) { writeFile(record, contentOf(record).replace(from, to)); });
        };
        // Puts a 9 before the version, so that the record seems to belong to another version
        // although the app hasn't changed.
        QTest::newRow("another version") << replace("\"robloxVersion\":\"", "\"robloxVersion\":\"9");
        // Reads well and has the right version, but claims that no mods were applied.
        QTest::newRow("no files") << Lie([](RobloxAppRig &rig, const QString &record) {
            writeFile(record, "{\"files\":[],\"robloxVersion\":\"" + rig.paths.version()->toUtf8() + "\"}");
        });
        // Believing this would delete the mod's copy and forget the original in the backups.
        QTest::newRow("no original where there was one") << replace(
            "{\"hadOriginal\":true,\"path\":\"" + ouch.toUtf8(), "{\"hadOriginal\":false,\"path\":\"" + ouch.toUtf8());
        // Which only the mod's copy in the app tells of, since it has no backup.
        QTest::newRow("without the added mod")
            << replace("{\"hadOriginal\":false,\"path\":\"" + added.toUtf8() + "\"},", "");
        QTest::newRow("a link to a record of one mod") << Lie([](RobloxAppRig &rig, const QString &record) {
            const QString other = rig.folder.filePath("other.json");
            // The file behind the link names a single mod. It lies outside the data folder, so it
            // is also checked for being left untouched.
            writeFile(other, "{\"files\":[{\"hadOriginal\":true,\"path\":\"" + cursor.toUtf8()
                                 + "\"}],\"robloxVersion\":\"" + rig.paths.version()->toUtf8() + "\"}");
            Files::remove(record);
            QVERIFY(QFile::link(other, record));
        });
        // Where the record is right about the rest.
        QTest::newRow("a path out through a link") << Lie([](RobloxAppRig &rig, const QString &record) {
            writeFile(rig.folder.filePath("outside/own"), "the user's");
            QVERIFY(QFile::link(rig.folder.filePath("outside"), rig.resource("content/out")));
            // Adds an entry to the end of the list. Its false would have the restore delete the
            // user's file through the link.
            writeFile(record, contentOf(record).replace("]", ",{\"hadOriginal\":false,\"path\":\"content/out/own\"}]"));
        });
    }

    /// A record that reads well may still be wrong: what lies in the app, the mods and the backups tell what to undo.
    void aRecordThatLiesIsJudgedByTheContents()
    {
        QFETCH(std::function<void(RobloxAppRig &, const QString &)>, lie);
        RobloxAppRig rig;
        addMods(rig);
        const auto own = ownFiles(rig);
        const auto original = rig.appContents();
        const QString record = support(rig, "mods-applied.json");
        QCOMPARE(awaited(rig.app.mods.apply({})), 3);
        lie(rig, record);
        const auto published = [&] {
            auto contents = rig.appContents();
            // The link was put there by the lie and not by a mod, so it is left out of the
            // comparison.
            contents.remove(rig.resource("content/out"));
            return contents;
        };
        // What lies outside the app, and outside Oryn's data folder.
        const auto outside = [&] {
            auto files = filesBelow(rig.folder.path());
            files.removeIf(
                [](const auto &file) { return !file.key().startsWith("outside/") && file.key() != "other.json"; });
            return files;
        };
        const auto kept = outside();

        // Each of the app's own files is somewhere, whatever step fails.
        {
            // With a limit of 0 not even one byte can be written, so the restore may stop at its
            // first save. Its result doesn't matter here, only where the originals are.
            const auto full = limitFileSize(0);
            (void)failureOf(rig.app.mods.restore({}));
        }
        for (const auto &[path, bytes] : own.asKeyValueRange()) {
            QVERIFY2(contentOf(rig.resource(path)) == bytes || filesBelow(rig.paths.support()).values().contains(bytes),
                     qPrintable(path));
        }
        for (int round = 0; round < 2; ++round) {
            // The second round shows that the first left nothing behind that would make another
            // restore change the app.
            QCOMPARE(failureOf(rig.app.mods.restore({})), "");
            QCOMPARE(published(), original);
        }
        QCOMPARE(outside(), kept);
        const QRegularExpression told("^(mods-applied.json doesn't agree with the app|Left content/out/own as it is)");
        // Whichever way the record was wrong, the log has to say so with one of these two
        // messages.
        QVERIFY(!messagesIn(rig.log).filter(told).isEmpty());
    }

    /// An update replaces the whole app, and the mods with it: their backups are of an older version.
    void anUpdateTakesTheModsWithIt()
    {
        RobloxAppRig rig;
        addMods(rig);
        awaited(rig.app.mods.apply({}));
        const QString info = rig.bundle + "/Contents/Info.plist";
        // Changes the version in the app itself, so that the record and the backups belong to a
        // version that is no longer there.
        writeFile(info, contentOf(info).replace(rig.releases.version.toUtf8(), "0.701.0.7010000"));
        writeFile(rig.resource(ouch), "the update's");
        writeFile(rig.resource(cursor), "the update's");
        // The folder that the added mod had created is gone too, as in an app that was replaced
        // whole.
        Files::remove(rig.resource("content/fonts"));
        const auto updated = rig.appContents();

        awaited(rig.app.mods.restore({}));
        // Putting the old backups back would mix files of two versions, so the app stays as the
        // update left it while the record and the backups go.
        QCOMPARE(rig.appContents(), updated);
        QCOMPARE(QDir(rig.paths.support()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Modifications"});
        // An update is an ordinary event and nothing is in doubt, so nothing is logged.
        QCOMPARE(messagesIn(rig.log), QStringList());
    }

    /// With the record and the backups both lost, the mods' copies in the app are all that is left of Roblox's own
    /// files there, and nothing can bring those back.
    void aModsCopyIsNeverBackedUpAsTheAppsOwn()
    {
        RobloxAppRig rig;
        addMods(rig);
        awaited(rig.app.mods.apply({}));
        Files::remove(support(rig, "mods-applied.json"));
        Files::remove(support(rig, "Backups"));

        QCOMPARE(awaited(rig.app.mods.apply({})), 3);
        // The files in the app equal the mods, and a backup of them would later bring the mods
        // back as Roblox's own.
        QVERIFY(!filesBelow(support(rig, "Backups")).values().contains("mod"));
        // So no entry may claim an original, and the restore below removes all three files.
        QVERIFY(!contentOf(support(rig, "mods-applied.json")).contains("true"));
        QVERIFY(messagesIn(rig.log).contains(
            u"Couldn't tell whether Roblox has files of its own at %1, %2, %3: they were already the mods, byte for "
            "byte, so they weren't kept as Roblox's own"_s.arg(added, ouch, cursor)));
        awaited(rig.app.mods.restore({}));
        for (const QString &mod : {ouch, cursor, added})
            QVERIFY2(!Files::exists(rig.resource(mod)), qPrintable(mod));
    }

    /// A name that is no place below the resources leaves the record unreadable, and one that leads out through a
    /// linked folder is left out of the restore.
    void refusesARecordThatLeavesTheResources()
    {
        RobloxAppRig rig;
        // The link leads from the resources back up into the bundle, so "out/Info.plist" is the
        // app's own list, and deleting it would damage the app.
        QVERIFY(QFile::link(rig.bundle + "/Contents", rig.resource("out")));
        const auto original = rig.appContents();
        for (const QByteArray path : {"", ".", "../Info.plist", "/", "a/\\u0000", "out/Info.plist"}) {
            // With false for hadOriginal a restore deletes what the path names, so a path that was
            // wrongly followed shows up as a file missing from the app.
            writeFile(support(rig, "mods-applied.json"), "{\"robloxVersion\":\"" + rig.releases.version.toUtf8()
                                                             + "\",\"files\":[{\"hadOriginal\":false,\"path\":\"" + path
                                                             + "\"}]}");
            const QString failure = failureOf(rig.app.mods.restore({}));
            // The restore succeeds and the record is gone, so that a bad one doesn't block the
            // next change.
            QVERIFY2(failure.isEmpty() && !Files::exists(support(rig, "mods-applied.json")), path);
            QCOMPARE(rig.appContents(), original);
        }
    }

    void updatesOnlyWhenThereIsReasonAndRoom()
    {
        RobloxAppRig rig;
        QStringList statuses;
        QCOMPARE(update(rig, &statuses), "");
        // An app that is up to date costs one request, the question for the version.
        QCOMPARE(rig.releases.server.requests().size(), 1);

        rig.releases.version += "b";
        rig.releases.upload = "../a b?c#d";
        // An answer that lacks the rest of what a release needs counts as no update and not as a
        // failure.
        rig.releases.server.interfere("/v2", {.body = "{\"version\":\"9\"}"});
        QCOMPARE(update(rig, &statuses), "");
        const ClientPid client = rig.startClient(1);
        QCOMPARE(update(rig, &statuses), "");
        // One request for each of the first two calls. The third made none, because a client was
        // running and its app mustn't be replaced.
        QCOMPARE(rig.releases.server.requests().size(), 2);
        QCOMPARE(statuses, QStringList());

        rig.clients.quit(client.pid);
        QString requirement;
        rig.signature->verdict = [&](const platform::Publisher &publisher) {
            requirement = publisher.signingIdentifier + ' ' + publisher.teamId;
            return true;
        };
        // The archive is made when it is asked for, with the version that is current then.
        rig.releases.server.route("GET", "/mac/**", [&](const ServedRequest &) {
            return Reply{.body = zipOf(RobloxReleases::bundle(rig.releases.version))};
        });
        QCOMPARE(update(rig, &statuses), "");
        // The name is escaped as a single part of the path: "/" becomes %2F, the space %20, "?"
        // %3F and "#" %23. So it can neither climb a folder nor start a query.
        QCOMPARE(rig.releases.server.requests().last().target, "/mac/arm64/..%2Fa%20b%3Fc%23d-RobloxPlayer.zip");
        QCOMPARE(statuses,
                 (QStringList{"Updating Roblox to 0.700.0.7000512b…", "Installing Roblox 0.700.0.7000512b…"}));
        // The verdict has to be asked for Roblox's identifier and team, and not for just any
        // signature.
        QCOMPARE(requirement, "com.roblox.RobloxPlayer " + rig.platform.system.robloxTeamId);
        QCOMPARE(rig.paths.version(), rig.releases.version);
        QCOMPARE(updateLeftovers(), QStringList());
        QCOMPARE(rig.clients.client(rig.startClient(1).pid).userId, 1);
    }

    void aBadUpdateLeavesNothingBehind_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("failure");
        // A proper entry, so that the rows about leaving the folder fail because of the bad entry
        // and not for want of an app.
        const ZipEntry info{.path = "Roblox.app/Contents/Info.plist"};
        QTest::newRow("not found") << 404 << QByteArray() << errorText(HttpError(HttpError::Code::BadResponse));
        // A zip file ends with its directory, so cutting off the last 30 bytes leaves an archive
        // that can't be opened.
        QTest::newRow("cut off") << 200 << zipOf({info}).chopped(30) << "Couldn't unpack";
        QTest::newRow("no app") << 200 << zipOf({{.path = "readme"}}) << "no application";
        // If it got out, the file would bear a name that updateLeftovers finds.
        QTest::newRow("dot dot") << 200 << zipOf({info, {.path = "../oryn-roblox-out"}}) << "outside";
        QTest::newRow("escaping link") << 200 << zipOf({info, {.path = "Roblox.app/a", .linkTo = "/etc"}}) << "outside";
        // The bundle has to be a real folder, even when the link stays inside the archive.
        QTest::newRow("linked bundle") << 200 << zipOf({{.path = "real/a"}, {.path = "Roblox.app", .linkTo = "real"}})
                                       << "no application";
    }

    void aBadUpdateLeavesNothingBehind()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, archive);
        QFETCH(QString, failure);
        RobloxAppRig rig;
        const auto original = rig.appContents();
        // Differs from the installed version, so that an update is due.
        rig.releases.version = "2";
        rig.releases.server.interfere("/mac", {.status = status, .body = archive});

        const QString text = update(rig);
        // The rows give only a part of the message, so its other words are free to change.
        QVERIFY2(text.contains(failure), qPrintable(text));
        QCOMPARE(rig.appContents(), original);
        QCOMPARE(updateLeftovers(), QStringList());
    }

    void keepsTheAppOfAClientThatStartedDuringTheUpdate()
    {
        RobloxAppRig rig;
        rig.releases.version = "2";
        // The check of the signature comes after the download and before the app is replaced, so
        // it serves here to start a client at just that moment. The verdict itself is good, so
        // that nothing but the client can stop the update.
        rig.signature->verdict = [](const platform::Publisher &) { return AppBundle{.name = "Roblox"}.start() > 0; };
        // Giving way to the client is no failure: the text is empty and the version below is still
        // the first.
        QCOMPARE(update(rig), "");
        QTRY_COMPARE_WITH_TIMEOUT(rig.clients.running().size(), 1, 60'000);
        QCOMPARE(rig.paths.version(), RobloxReleases::firstVersion);
    }
};

QTEST_GUILESS_MAIN(RobloxAppFilesTest)
#include "RobloxAppFilesTest.moc"
