/*
 * Runs whyNotRootsGround against a made-up file system held in memory, so the checks need neither
 * root nor real folders. Each row's lines of text are added to a common set of folders and turned
 * into a lookup function, which goes in together with the places to check and a function that
 * names users. What comes back is compared with the whole refusal sentence, so a change of wording
 * or of the path blamed fails a row too.
 */
#include "core/RootGround.h"

#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;
using platform::Entry;

namespace {

// The rows spell this number out as "1000" in their text, so both must change together.
constexpr unsigned alice = 1000;

/// A computer's files, each written as "path owner mode" or "path -> target owner": a mode of "rwx" is writable by its
/// owner alone, "rwxrwx" by its group too, and a trailing "t" is sticky.
using Files = QStringList;

// A path without a line gives nullopt, which stands for nothing being there. Paths are matched
// letter for letter, so "/tmp/" would not find "/tmp".
std::function<std::optional<Entry>(const QString &)> lookIn(const Files &files)
{
    QMap<QString, Entry> entries;
    for (const QString &line : files) {
        // Splits at every single space, so a path can't contain one and a doubled space would
        // shift the words. An owner that isn't a number becomes 0, which is root.
        const QStringList words = line.split(' ');
        Entry entry;
        if (words.value(1) == "->") {
            entry = {.kind = Entry::Kind::Link, .owner = words[3].toUInt(), .target = words[2]};
        } else {
            const QString mode = words[2];
            // Counts the letters: "drwx" has one w, so only the owner writes; "drwxrwx" has two
            // and "-rw-rw-rw" three, so others may.
            entry = {.kind = mode.startsWith('d') ? Entry::Kind::Folder : Entry::Kind::Other,
                     .owner = words[1].toUInt(),
                     .othersMayWrite = mode.count('w') > 1,
                     .sticky = mode.endsWith('t')};
        }
        entries.insert(words[0], entry);
    }
    // Captures the map by copy, because the function outlives this call.
    return [entries](const QString &path) -> std::optional<Entry> {
        if (!entries.contains(path))
            return std::nullopt;
        return entries[path];
    };
}

QString nameOf(unsigned user)
{
    return user == alice ? u"alice"_s : "user " + QString::number(user);
}

/// Above every row's places.
const Files computer{"/ 0 drwx",           "/home 0 drwx", "/root 0 drwx",
                     "/tmp 0 drwxrwxrwxt", "/usr 0 drwx",  "/home/alice 1000 drwx"};

// The path is the folder, file or link that gives cause for refusal, often one above the place
// asked about.
QString belongsToAlice(const QString &what, const QString &path)
{
    return u"Oryn doesn't run as root %1 that belongs to alice: %2. Start Oryn as alice."_s.arg(what, path);
}

QString othersWrite(const QString &path)
{
    return u"Oryn doesn't run as root in a folder that other users can write: %1. Start Oryn as the user whose "
           "folder that is, or where only root can write."_s.arg(path);
}

} // namespace

class RootGroundTest : public QObject {
    Q_OBJECT

private slots:
    // An empty refusal means that the place is accepted.
    void refusesWhatAnotherUserCouldSteer_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("madeAlone");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("root's own home") << Files{"/root/.config 0 drwx"} << "/root/.config/Oryn" << false << "";
        QTest::newRow("not there yet below root's") << Files{} << "/root/.local/share/Oryn" << false << "";
        QTest::newRow("a user's home") << Files{} << "/home/alice/.local/share/Oryn" << false
                                       << belongsToAlice("in a folder", "/home/alice");
        QTest::newRow("a user's folder in root's home") << Files{"/root/.config 1000 drwx"} << "/root/.config/Oryn"
                                                        << false << belongsToAlice("in a folder", "/root/.config");
        QTest::newRow("a user's file") << Files{"/root/Oryn.conf 1000 -rw"} << "/root/Oryn.conf" << false
                                       << belongsToAlice("with a file", "/root/Oryn.conf");
        QTest::newRow("a user's link") << Files{"/root/Oryn.conf -> /usr/shadow 1000"} << "/root/Oryn.conf" << false
                                       << belongsToAlice("through a link", "/root/Oryn.conf");
        // Alice's .local has no line of its own, so the refusal has to come from a folder above
        // the link's target.
        QTest::newRow("root's link to a user's folder")
            << Files{"/root/.local -> /home/alice/.local 0"} << "/root/.local/share" << false
            << belongsToAlice("in a folder", "/home/alice");
        // The target counts from the link's own folder: "../home/alice" in /root is /home/alice.
        QTest::newRow("root's link, relative, to a user's folder")
            << Files{"/root/.local -> ../home/alice 0"} << "/root/.local/share" << false
            << belongsToAlice("in a folder", "/home/alice");
        QTest::newRow("root's link to root's folder")
            << Files{"/root/.local -> /usr/local 0", "/usr/local 0 drwx"} << "/root/.local/share" << false << "";
        // Root owning /srv/root doesn't help, since whoever can write /srv can rename it and put
        // another in its place.
        QTest::newRow("a folder above that its group can write")
            << Files{"/srv 0 drwxrwx", "/srv/root 0 drwx"} << "/srv/root/.config" << false << othersWrite("/srv");
        QTest::newRow("the root folder that others can write")
            << Files{"/ 0 drwxrwxrwx"} << "/root" << false << othersWrite("/");
        QTest::newRow("a file that others can write")
            << Files{"/root/Oryn.conf 0 -rw-rw-rw"} << "/root/Oryn.conf" << false << othersWrite("/root/Oryn.conf");
        // Others can write here, but the sticky bit keeps them from renaming or removing what
        // isn't theirs.
        QTest::newRow("the temporary folder itself") << Files{} << "/tmp" << false << "";
        QTest::newRow("root's folder in the temporary folder")
            << Files{"/tmp/root 0 drwx"} << "/tmp/root/cache" << false << "";
        QTest::newRow("a user's folder in the temporary folder")
            << Files{"/tmp/runtime-root 1000 drwx"} << "/tmp/runtime-root" << true
            << belongsToAlice("in a folder", "/tmp/runtime-root");
        QTest::newRow("a folder that anyone could make first in the temporary folder")
            << Files{} << "/tmp/oryn/cache" << false
            << "Oryn doesn't run as root where other users can make a folder before it: /tmp/oryn. Start Oryn as the "
               "user whose folder that is, or where only root can write.";
        // Differs from the row before in madeAlone, which lets a missing folder pass. The
        // runtime-root row above shows that it doesn't excuse one that alice already owns.
        QTest::newRow("a folder that Oryn alone makes in the temporary folder")
            << Files{} << "/tmp/runtime-root" << true << "";
        // Sticky doesn't bind the folder's own owner, who can still remove anything in it.
        QTest::newRow("a sticky folder that isn't root's") << Files{"/tmp/shared 1000 drwxrwxrwxt"} << "/tmp/shared"
                                                           << false << belongsToAlice("in a folder", "/tmp/shared");
        // Names the place asked about, not one of the links.
        QTest::newRow("links in a circle")
            << Files{"/root/a -> /root/b 0", "/root/b -> /root/a 0"} << "/root/a/Oryn" << false
            << "Oryn doesn't run as root where links lead round in a circle: /root/a/Oryn.";
        QTest::newRow("a name without the folders above it") << Files{} << ".local/share" << false
                                                             << "Oryn doesn't run as root where a folder is named "
                                                                "without the folders above it: .local/share.";
    }

    void refusesWhatAnotherUserCouldSteer()
    {
        QFETCH(Files, files);
        QFETCH(QString, place);
        QFETCH(bool, madeAlone);
        QFETCH(QString, refusal);
        // Later lines take the place of earlier ones.
        const auto why = whyNotRootsGround({{.path = place, .madeAlone = madeAlone}}, lookIn(computer + files), nameOf);
        // No refusal and an empty one compare alike here.
        QCOMPARE(why.value_or(""), refusal);
    }

    // The first place is acceptable, so the refusal can only come from going on to the second.
    void looksAtEveryPlace()
    {
        const auto why =
            whyNotRootsGround({{.path = "/root/.config"}, {.path = "/home/alice/.cache"}}, lookIn(computer), nameOf);
        QCOMPARE(why.value_or(""), belongsToAlice("in a folder", "/home/alice"));
    }
};

// Needs no display. The moc include after it has to stay, as the Q_OBJECT class is declared in a
// .cpp.
QTEST_GUILESS_MAIN(RootGroundTest)
#include "RootGroundTest.moc"
