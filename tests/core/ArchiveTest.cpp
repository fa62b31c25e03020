/*
 * Unpacks small zip files built in memory and looks at what lands on the disk: contents, links,
 * modes, and above all that nothing is written outside the target folder. Each test starts from a
 * fresh temporary folder, and the extract helper writes the zip there and unpacks it into box/out
 * beside it.
 */
#include "core/Archive.h"

#include "core/Error.h"
#include "standins/desktop/Zip.h"
#include "support/Scratch.h"

#include <QTemporaryDir>
#include <QTest>

class ArchiveTest : public QObject {
    Q_OBJECT

    void extract(const QByteArray &zip, const Archive::Filter &wanted = {})
    {
        writeFile(m_root->filePath("archive.zip"), zip);
        Archive::extract(m_root->filePath("archive.zip"), m_out, wanted);
    }

    std::optional<QTemporaryDir> m_root;
    QString m_out;

private slots:
    // The target lies two levels down, so that an entry which climbs out of it lands in box,
    // inside the temporary folder, where a test can look for it. Replacing the optional's value
    // also deletes the folder of the test before.
    void init() { m_out = m_root.emplace().filePath("box/out"); }

    void keepsLinksAndModesAndOverwrites()
    {
        const QByteArray large(300'000, 'x');
        // Longer than the "text" that replaces it, so that an overwrite which doesn't cut the old
        // file short shows up as leftover bytes.
        writeFile(m_out + "/A.app/größe", "an older and longer file");
        extract(zipOf({
                    {.path = "A.app/Current", .linkTo = "Versions/A"},
                    {.path = "A.app/Versions/A/tool", .content = large, .executable = true},
                    {.path = "A.app/Versions/A/up", .linkTo = "../../größe"},
                    {.path = "./A.app/größe", .content = "text"},
                    {.path = "A.app/empty/"},
                    {.path = "META-INF/MANIFEST.MF", .content = "unwanted"},
                }),
                [](const QString &entry) { return !entry.startsWith("META-INF/"); });

        // Current leads to Versions/A, so this reads Versions/A/tool. From there, up climbs two
        // folders to A.app/größe: a link may contain ".." as long as it ends inside the target.
        QCOMPARE(contentOf(m_out + "/A.app/Current/tool"), large);
        QCOMPARE(contentOf(m_out + "/A.app/Current/up"), "text");
        QVERIFY(QFileInfo(m_out + "/A.app/Current").isSymLink());
        QVERIFY(QFileInfo(m_out + "/A.app/Current/tool").isExecutable());
        QVERIFY(!QFileInfo(m_out + "/A.app/größe").isExecutable());
        QVERIFY(QFileInfo(m_out + "/A.app/empty").isDir());
        QVERIFY(!QFileInfo::exists(m_out + "/META-INF"));
    }

    void refusesWhatLeadsOutside_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::newRow("dots") << zipOf({{.path = "a/../../evil"}});
        QTest::newRow("absolute") << zipOf({{.path = QDir::tempPath() + "/evil"}});
        QTest::newRow("absolute link") << zipOf({{.path = "evil", .linkTo = "/etc"}});
        QTest::newRow("climbing link") << zipOf({{.path = "a/evil", .linkTo = "../.."}});
        // Read as text, top/.. is the folder a itself. Followed on the disk, top is out, and its
        // parent is box, which is outside.
        QTest::newRow("link through a link")
            << zipOf({{.path = "a/top", .linkTo = ".."}, {.path = "a/evil", .linkTo = "top/.."}});
        // By its name, here/evil lies one folder down, where ".." would still be inside. But here
        // is out itself, so the link would lie in out and lead to box.
        QTest::newRow("link placed behind a link")
            << zipOf({{.path = "here", .linkTo = "."}, {.path = "here/evil", .linkTo = ".."}});
    }

    void refusesWhatLeadsOutside()
    {
        QFETCH(QByteArray, zip);
        QVERIFY_THROWS_EXCEPTION(Error, extract(zip));
        for (const QString &folder : {m_out, m_out + "/a", m_out + "/..", QDir::tempPath()})
            QVERIFY(!QFileInfo::exists(folder + "/evil"));
    }

    void replacesALinkInsteadOfWritingThroughIt()
    {
        writeFile(m_root->filePath("precious"), "kept");
        QVERIFY(QDir().mkpath(m_out) && QFile::link(m_root->filePath("precious"), m_out + "/file"));
        extract(zipOf({{.path = "file", .content = "new"}}));
        QCOMPARE(contentOf(m_out + "/file"), "new");
        QCOMPARE(contentOf(m_root->filePath("precious")), "kept");
    }

    void refusesADamagedArchive()
    {
        // The last case keeps the length, so the sizes still agree and the checksum has to tell.
        // Chopping 30 bytes takes away the zip's end record, which is 22 bytes long without a
        // comment.
        const QByteArray zip = zipOf({{.path = "file", .content = "the content"}});
        for (const QByteArray &damaged :
             {QByteArray(), QByteArray("<html>"), zip.chopped(30), QByteArray(zip).replace("content", "CONTENT")})
            QVERIFY_THROWS_EXCEPTION(Error, extract(damaged));
    }
};

QTEST_GUILESS_MAIN(ArchiveTest)
#include "ArchiveTest.moc"
