// Nothing of the macOS side can be built or run here, so the few things that it must go on doing are checked in its
// source. Each row names a pattern that must, or must not, appear in the files that it names.

#include "support/Scratch.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

// The sources are matched as plain text, so rewording a line can fail a row even when its
// behaviour stays the same.
class MacSourceTest : public QObject {
    Q_OBJECT

private slots:
    void holdsWhatCanOnlyBeSeenOnAMac_data()
    {
        // Name filters are separated by a space. With present set, one matching file is enough;
        // without it, no file may match.
        QTest::addColumn<QString>("files");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("present");

        QTest::newRow("a link is taken as written")
            << "Mac.h" << R"(\[NSURL URLWithString:\S+ encodingInvalidCharacters:NO\])" << true;
        // The lookahead finds calls that lack encodingInvalidCharacters:NO right after their
        // argument.
        QTest::newRow("and never repaired")
            << "*.mm *.h" << R"(\[NSURL URLWithString:(?!\S+ encodingInvalidCharacters:NO\]))" << false;
        QTest::newRow("an empty path gives no file URL")
            << "Mac.h" << R"(path\.isEmpty\(\) \? nil : \[NSURL fileURLWithPath:)" << true;
        QTest::newRow("file URLs come from that one place") << "*.mm" << "fileURLWithPath:" << false;
        // Accepts 0.5F or 1.0F but not 1.5F. [\s\S]* also crosses line breaks, so the constant and
        // the call may stand far apart.
        QTest::newRow("a client that hangs is given up on within a second")
            << "Windows.mm"
            << R"(messagingTimeout = (0\.\d+|1\.0)F;[\s\S]*AXUIElementSetMessagingTimeout\([^,]+, messagingTimeout\))"
            << true;
        // The lookbehind spares only calls written directly inside withTimeout(CFBridgingRelease(.
        QTest::newRow("by every application element")
            << "*.mm" << R"((?<!withTimeout\(CFBridgingRelease\()AXUIElementCreateApplication)" << false;
        QTest::newRow("our link handler goes in again once the launch has finished")
            << "Workspace.mm"
            << R"(@\[ NSApplicationWillFinishLaunchingNotification, NSApplicationDidFinishLaunchingNotification \])"
            << true;
    }

    void holdsWhatCanOnlyBeSeenOnAMac()
    {
        QFETCH(QString, files);
        QFETCH(QString, pattern);
        QFETCH(bool, present);
        const QDir folder(ORYN_MACOS_SOURCES);
        const QStringList names = folder.entryList(files.split(' '), QDir::Files);
        // With no file to look at, a row that forbids a pattern would pass without having checked
        // anything; an invalid expression, which matches nothing, would do the same.
        QVERIFY(!names.isEmpty());
        const QRegularExpression expression(pattern);
        QVERIFY2(expression.isValid(), qPrintable(expression.errorString()));
        QStringList matching;
        for (const QString &name : names) {
            if (expression.match(QString(contentOf(folder.filePath(name)))).hasMatch())
                matching << name;
        }
        // The message lists the files that hold a forbidden pattern, and is empty when a required
        // one was not found.
        QVERIFY2(matching.isEmpty() != present, qPrintable(matching.join(", ")));
    }
};

QTEST_GUILESS_MAIN(MacSourceTest)
#include "MacSourceTest.moc"
