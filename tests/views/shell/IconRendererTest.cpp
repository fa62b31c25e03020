/*
 * Checks how the logo and the icon are drawn to a file from the command line, once by running the
 * built program without a display and once by calling the renderer in this process. The pictures
 * are judged by the colours at a few fixed points. Exit statuses and an absent result tell
 * success, failure and options that ask for nothing apart.
 */
#include "views/shell/IconRenderer.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Points in the picture of 1024 by 1024, both at half its height.
constexpr QPoint onBar(169, 512);
constexpr QPoint onTriangle(512, 512);

/// The real program's exit status, where no display could be opened; -1 when it printed something.
int runOryn(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display named and the xcb platform demanded, an ordinary graphical start would fail.
    // A status of 0 thus shows that the drawing needs no display.
    environment.remove("DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess oryn;
    oryn.setProcessEnvironment(environment);
    oryn.setProcessChannelMode(QProcess::MergedChannels);
    oryn.start(QCoreApplication::applicationDirPath() + "/oryn", arguments);
    // Both channels are merged, so a warning on either of them gives -1, as does a run that takes
    // over two minutes. No test expects -1.
    return oryn.waitForFinished(120'000) && oryn.readAll().isEmpty() ? oryn.exitCode() : -1;
}

} // namespace

class IconRendererTest : public QObject {
    Q_OBJECT

private slots:
    void rendersWithoutADisplayOrADataFolder()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("logo.png");

        QCOMPARE(runOryn({"--render-mark", "black", path}), 0);
        const QImage mark(path);
        QCOMPARE(mark.size(), QSize(1024, 1024));
        QCOMPARE(mark.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(mark.pixelColor(onBar), QColor(Qt::black));
        QCOMPARE(mark.pixelColor(onTriangle), QColor("#00E8FF"));

        QCOMPARE(runOryn({"--render-icon", path}), 0);
        // The two rows compared for the shadow mirror each other, as 95 + 928 = 1023, so a shadow
        // without an offset would give them the same alpha.
        const QImage icon(path);
        QCOMPARE(icon.pixelColor(200, 512), QColor(Qt::white));
        // The shadow falls lower than the mark.
        QVERIFY(icon.pixelColor(507, 928).alpha() > icon.pixelColor(507, 95).alpha());

        QCOMPARE(runOryn({"--render-icon", folder.filePath("missing/logo.png")}), 1);
        // The runs must not have created a data or settings folder in the home folder, not even a
        // hidden one.
        QCOMPARE(QDir::home().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void ignoresMalformedOptions()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath("logo.png");
        const QList<QStringList> malformed{
            {}, {"--render-mark", "white"}, {"--render-mark", "Color", path}, {"--render-icon"}};
        // No value means that nothing was asked for, which differs from a status of 0 or 1. The
        // name of a variant counts only in its exact spelling, so "Color" is refused.
        for (const QStringList &arguments : malformed)
            QCOMPARE(IconRenderer::runIfRequested(arguments), std::nullopt);
        QVERIFY(!QFile::exists(path));

        // An unknown variant doesn't end the search: the valid icon option after it is still
        // carried out.
        QCOMPARE(IconRenderer::runIfRequested({"--render-mark", "purple", "x", "--render-icon", path}),
                 std::optional(0));
        // The mark decides the result although the icon's option comes first. The icon's path
        // can't be written and would have given 1.
        QCOMPARE(IconRenderer::runIfRequested({"--render-icon", "/missing/x", "--render-mark", "white", path}),
                 std::optional(0));
        QCOMPARE(QImage(path).pixelColor(onBar), QColor(Qt::white));
    }
};

QTEST_GUILESS_MAIN(IconRendererTest)
#include "IconRendererTest.moc"
