/*
 * Checks that the texts for Linux are filled in and free of names that belong to the Mac, by
 * matching each against one pattern.
 */
#include "platform/Wording.h"

#include <QTest>

using namespace platform;

class WordingTest : public QObject {
    Q_OBJECT

private slots:
    void linuxTextsNameNothingThatOnlyTheMacHas()
    {
        const Wording linux = Wording::forLinux();
        // Kept by hand, so a text that is added to Wording is checked only once it is listed here
        // too.
        const QStringList texts{linux.keychainError,
                                linux.removeAccountMessage,
                                linux.accountsSummary,
                                linux.signInPrivacyNote,
                                linux.showInFinder,
                                linux.showRobloxInFinder,
                                linux.appManagementDenied,
                                linux.appManagementTitle,
                                linux.appManagementHelp,
                                linux.linkHandlerHelp,
                                linux.linkHandlerUnavailable,
                                linux.accessibilityAllowed,
                                linux.accessibilityNeeded,
                                linux.accessibilityForAntiAFK,
                                linux.accessibilityForAltWindows,
                                linux.altWindowSizeHelp,
                                linux.backgroundPriorityHelp,
                                linux.disableShadowsHelp,
                                linux.noJavaRuntime};
        // Case counts, and the word boundaries keep "Machine" from matching while "Mac" and "Macs"
        // do. Likewise "Oryn.app" matches, but ".application" doesn't.
        const QRegularExpression mac(R"(macOS|\bMacs?\b|Finder|Keychain|\.app\b|System Settings|App Management)");
        for (const QString &text : texts) {
            // An empty text would pass the pattern, so it is refused first.
            QVERIFY(!text.isEmpty());
            QVERIFY2(!mac.match(text).hasMatch(), qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(WordingTest)
#include "WordingTest.moc"
