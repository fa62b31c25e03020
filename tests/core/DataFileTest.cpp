#include "core/DataFile.h"
#include "core/AppPaths.h"
#include "core/Files.h"
#include "core/Stored.h"
#include "support/Scratch.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

class DataFileTest : public QObject {
    Q_OBJECT

private slots:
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
            QVERIFY(file.loadList(&StrictJson::isoDate).isEmpty());
        }
        file.save(QJsonArray{"2025-01-31T12:34:56Z"});

        auto files = filesBelow(folder.path());
        QCOMPARE(files.take("dates.json"), R"(["2025-01-31T12:34:56Z"])");
        QCOMPARE(files.values(), (QList{bytes, bytes}));
        QVERIFY(files.firstKey().contains(QRegularExpression(R"(^dates\.unreadable-\d+(-2)?\.json$)")));
        QVERIFY(messagesIn(log).first().startsWith("dates.json unreadable ("));
    }

    void aFileThatCantBeMovedAsideIsNeverOverwritten()
    {
        const LogStore log;
        const QTemporaryDir folder;
        // Room for the temporary file of a save, but not for the longer name of a file set aside.
        DataFile file(folder.filePath(QString(240, 'a') + ".json"));
        writeFile(file.path(), "precious");

        QVERIFY(file.loadList(&StrictJson::text).isEmpty());
        file.save(QJsonArray());

        QCOMPARE(contentOf(file.path()), "precious");
        QVERIFY(messagesIn(log).value(0).endsWith("; kept as -"));
        QVERIFY(messagesIn(log).value(1).startsWith("Saving "));
    }

    void aFailedSaveLeavesTheOldFileWhole()
    {
        const LogStore log;
        const QTemporaryDir folder;
        DataFile file(folder.filePath("list.json"));
        file.save(QJsonArray{"old"});

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{.rlim_cur = 20, .rlim_max = usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        file.save(QJsonArray{QString(100, 'x')});
        setrlimit(RLIMIT_FSIZE, &usual);
        DataFile(folder.filePath("gone/list.json")).save(QJsonArray());

        QCOMPARE(filesBelow(folder.path()), (QMap<QString, QByteArray>{{"list.json", R"(["old"])"}}));
        QCOMPARE(messagesIn(log).filter("Saving list.json failed: ").size(), 2);
    }

    void numbersAreReadExactlyOrNotAtAll()
    {
        const LenientJson json = LenientJson::parse(R"([9007199254740993, 3.0, 3.5, "3", null, 1e30])");
        QCOMPARE(json.at(0).integer(), 9007199254740993);
        QCOMPARE(json.at(1).integer(), 3);
        for (int index = 2; index <= 6; ++index)
            QVERIFY(!json.at(index).integer());
        QCOMPARE(Stored::isoText(Stored::dateSince2001(86400.9)), "2001-01-02T00:00:00Z");
    }

    void outsideTextCantLeaveItsFolder()
    {
        QCOMPARE(Files::join("/data", "1.14 Pre-Release 5/a+b..jar"), "/data/1.14 Pre-Release 5/a+b..jar");
        for (const QString &path : QStringList{"", ".", "..", "../x", "a/../../x", "/etc/x", "a//b", "a\\b", QChar(0)})
            QVERIFY_THROWS_EXCEPTION(Error, Files::join("/data", path));
        QVERIFY_THROWS_EXCEPTION(Error, Files::joinName("/data", "a/b"));
    }

    void anOlderDataFolderIsMovedOnce()
    {
        const LogStore log;
        const QTemporaryDir base;
        writeFile(base.filePath("Tov Launcher/accounts.json"), "[]");

        QCOMPARE(AppPaths(base.path()).support(), base.filePath("Oryn"));
        QCOMPARE(AppPaths(base.path()).support(), base.filePath("Oryn"));

        QCOMPARE(contentOf(base.filePath("Oryn/accounts.json")), "[]");
        QCOMPARE(QFileInfo(base.filePath("Tov Launcher")).symLinkTarget(), base.filePath("Oryn"));
        const QStringList exported = log.exportText("Debian 12", std::nullopt).split('\n');
        QCOMPARE(exported.mid(1, 3), (QStringList{"Debian 12", "Roblox not installed", ""}));
        QCOMPARE(exported.size(), 5);
        QVERIFY(exported[4].contains(
            QRegularExpression(R"(^[-\d]{10}T[:\d]{8}\.\d{3}Z \[data\] Moved data folder to Oryn$)")));
    }
};

QTEST_GUILESS_MAIN(DataFileTest)
#include "DataFileTest.moc"
