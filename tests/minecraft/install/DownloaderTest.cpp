#include "minecraft/install/Downloader.h"

#include "standins/mojang/FileHost.h"
#include "support/Await.h"
#include "support/CoreRig.h"
#include "support/Scratch.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

struct Rig : CoreRig {
    GameFile offer(const QString &name, const QByteArray &content)
    {
        server.publish('/' + name, content);
        return {server.url('/' + name), target + '/' + name, sha1Text(content), content.size()};
    }

    QList<GameFile> offerMany(int count)
    {
        QList<GameFile> files;
        while (files.size() < count)
            files << offer("many/" + QString::number(files.size()), QByteArray::number(files.size()));
        return files;
    }

    Task<> download(const QList<GameFile> &files, GameFile::Check check = GameFile::Check::Size,
                    const CancelToken &cancel = {})
    {
        const auto record = [this](const QString &status, std::optional<double> fraction) {
            reports << status + " at " + QString::number(fraction.value(), 'f', 2);
        };
        return downloader.download(files, "things", check, record, cancel);
    }

    FileHost server;
    QString target = folder.filePath("target");
    QStringList reports;
    Downloader downloader{http};
};

} // namespace

class DownloaderTest : public QObject {
    Q_OBJECT

private slots:
    void sixteenAreInFlightAndNeverMore()
    {
        Rig rig;
        rig.server.hold("/");
        auto download = rig.download(rig.offerMany(200));
        QVERIFY(eventually([&] { return rig.server.heldCount() >= 16; }));
        rig.server.setDelay(5ms);
        rig.server.release();
        awaited(std::move(download));
        QCOMPARE(rig.server.peakInFlight(), 16);
        QCOMPARE(filesBelow(rig.target).size(), 200);
    }

    void progressCountsBytesOrElseFiles()
    {
        Rig rig;
        const GameFile large = rig.offer("large", QByteArray(90, 'x'));
        rig.server.hold("/large");
        auto download = rig.download({large, rig.offer("small", QByteArray(10, 'x')), large});
        QVERIFY(eventually([&] { return rig.reports.size() == 2; }));
        rig.server.release();
        awaited(std::move(download));
        QCOMPARE(std::exchange(rig.reports, {}),
                 (QStringList{"Downloading things… at 0.00", "Downloading things… 1/2 at 0.10",
                              "Downloading things… 2/2 at 1.00"}));

        QList<GameFile> files = rig.offerMany(4);
        for (GameFile &file : files)
            file.size.reset();
        awaited(rig.download(files));
        QCOMPARE(std::exchange(rig.reports, {}).at(1), "Downloading things… 1/4 at 0.25");

        awaited(rig.download(files << large));
        QCOMPARE(rig.reports, QStringList());
    }

    void aPresentFileIsJudgedBySizeUnlessItsContentIsAskedFor()
    {
        Rig rig;
        const QList files{rig.offer("short", "right"), rig.offer("altered", "right")};
        writeFile(files[0].dest, "ri");
        writeFile(files[1].dest, "wrong");
        awaited(rig.download(files));
        QCOMPARE(filesBelow(rig.target).values(), (QByteArrayList{"wrong", "right"}));
        awaited(rig.download(files, GameFile::Check::Content));
        QCOMPARE(filesBelow(rig.target).values(), (QByteArrayList{"right", "right"}));
        QCOMPARE(rig.server.requests().size(), 2);
    }

    void aLargeSetIsCheckedWholeAndEachMissingFileFetchedOnce()
    {
        Rig rig;
        // Enough for the checks to be shared out among threads, with missing and altered files in all their shares and
        // on both sides of wherever two, three or four even shares meet.
        constexpr int count = 2100;
        QList<GameFile> files = rig.offerMany(count);
        const auto nearAMeeting = [&](int index) {
            return std::ranges::any_of(std::array{count / 4, count / 3, count / 2, 2 * count / 3, 3 * count / 4},
                                       [&](int meeting) { return std::abs(index - meeting) <= 2; });
        };
        QStringList missing;
        for (int index = 0; index < count; ++index) {
            if (index % 97 == 0 || index == count - 1 || nearAMeeting(index)) {
                missing << "/many/" + QString::number(index);
            } else if (index % 89 == 0) {
                writeFile(files[index].dest, QByteArray::number(index + 1));
                missing << "/many/" + QString::number(index);
            } else {
                writeFile(files[index].dest, QByteArray::number(index));
            }
        }
        files.insert(count / 2, files[0]);
        awaited(rig.download(files, GameFile::Check::Content));

        QStringList fetched;
        for (const ServedRequest &request : rig.server.requests())
            fetched << request.path;
        fetched.sort();
        missing.sort();
        QCOMPARE(fetched, missing);
        const QMap<QString, QByteArray> stored = filesBelow(rig.target);
        QCOMPARE(stored.size(), count);
        for (int index = 0; index < count; ++index)
            QCOMPARE(stored.value("many/" + QString::number(index)), QByteArray::number(index));
    }

    void aFailureEndsTheRestAndLeavesNoBadFile_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("failure");
        QTest::newRow("missing") << Reply{.status = 404} << "Download of bad.jar failed (HTTP 404).";
        QTest::newRow("partial") << Reply{.status = 206, .body = "go"} << "Download of bad.jar failed (HTTP 206).";
        QTest::newRow("altered") << Reply{.body = "evil"} << "bad.jar didn't match Mojang's checksum. Try again.";
        QTest::newRow("dropped") << Reply{.body = "good", .drop = Reply::Drop::MidBody}
                                 << "The network connection was lost.";
        QTest::newRow("packed and dropped") << Reply{.body = qCompress("good").sliced(4),
                                                     .headers = {{"Content-Encoding", "deflate"}},
                                                     .drop = Reply::Drop::MidBody}
                                            << "The network connection was lost.";
    }

    void aFailureEndsTheRestAndLeavesNoBadFile()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, failure);
        Rig rig;
        const QList files = QList{rig.offer("bad.jar", "good")} + rig.offerMany(40);
        rig.server.interfere("/bad.jar", reply, 100);
        rig.server.hold("/many");
        QCOMPARE(failureOf(rig.download(files)), failure);
        QVERIFY(filesBelow(rig.target).isEmpty());
        QVERIFY(rig.server.requests("/many").size() <= 16);
    }

    void aRetryStartsItsBodyAfresh()
    {
        Rig rig;
        const QByteArray content(300'000, 'x');
        rig.server.interfere("/", {.body = content, .drop = Reply::Drop::MidBody});
        awaited(rig.download({rig.offer("file", content)}));
        QCOMPARE(contentOf(rig.target + "/file"), content);
    }

    void largeBodiesArriveWholeHoweverTheyAreSent()
    {
        Rig rig;
        QByteArray content(5'000'000, Qt::Uninitialized);
        std::ranges::generate(content, [] { return char(QRandomGenerator::global()->bounded(64)); });
        rig.server.interfere("/packed",
                             {.body = qCompress(content).sliced(4), .headers = {{"Content-Encoding", "deflate"}}});
        rig.server.interfere("/refused", {.status = 403, .body = content});

        awaited(rig.download({rig.offer("plain", content), rig.offer("packed", content)}));
        QVERIFY(filesBelow(rig.target).values() == (QByteArrayList{content, content}));
        QCOMPARE(failureOf(rig.download({rig.offer("refused", content)})), "Download of refused failed (HTTP 403).");
    }

    void withoutAChecksumOnlyASecureAddressIsAsked()
    {
        Rig rig;
        QCOMPARE(failureOf(rig.download({{.url = QUrl("http://maven.invalid/a.jar"), .dest = rig.target + "/a.jar"}})),
                 "Refused to download a.jar: it has no checksum and no secure address.");
    }

    void cancellingEndsTheDownloadAtOnce()
    {
        Rig rig;
        CancelSource source;
        auto download = rig.download(rig.offerMany(300), GameFile::Check::Size, source.token());
        QVERIFY(eventually([&] { return rig.reports.size() > 10; }));
        source.cancel();
        QVERIFY(download.isReady());
        QCOMPARE(failureOf(std::move(download)), "(cancelled)");
        QThreadPool::globalInstance()->waitForDone();
    }
};

QTEST_GUILESS_MAIN(DownloaderTest)
#include "DownloaderTest.moc"
