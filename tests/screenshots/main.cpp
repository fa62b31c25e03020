// oryn-screenshots FOLDER [TEXT]: a picture of every scene whose name holds TEXT, at the smallest size and a roomy one,
// and of some on a wide screen.

#include "app/Renderer.h"
#include "platform/System.h"
#include "screenshots/Scene.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;

// A data-driven test: Qt Test calls take_data() once and then take() for each row, so one failed
// scene doesn't keep the others from their turn.
class Screenshots : public QObject {
    Q_OBJECT

public:
    Screenshots(const QString &folder, QString filter)
        : m_folder(folder)
        , m_filter(std::move(filter))
    {
    }

private slots:
    void take_data()
    {
        // A row carries the scene's index, as an int needs no registration with Qt's type system.
        QTest::addColumn<int>("index");
        for (int index = 0; index < Scenes::all().size(); ++index) {
            // An empty filter is contained in any name and so picks all scenes.
            if (const QString &name = Scenes::all()[index].name; name.contains(m_filter))
                QTest::newRow(qPrintable(name)) << index;
        }
        // Makes the folder itself, with its parents, and succeeds if it exists.
        QVERIFY(m_folder.mkpath("."));
    }

    void take()
    {
        QFETCH(int, index);
        const Scene &scene = Scenes::all()[index];
        // A new world for each row keeps scenes from affecting one another. It is declared before
        // the window so that it outlives it.
        World world;
        if (scene.start == Scene::Start::Demo)
            world.seedDemo();
        OrynWindow oryn(world);
        // A failed check in a scene returns from the scene alone. The pictures are still taken and
        // show the state it stopped in.
        scene.arrange(oryn);
        if (!scene.showsHover)
            QTest::mouseMove(&oryn.window(), {1, 1});

        QList<QSize> sizes{QSize(980, 640), QSize(1360, 900)};
        if (scene.wide)
            sizes << QSize(2560, 1440);
        for (const QSize size : sizes) {
            constexpr int animationsMs = 300;
            oryn.resize(size);
            // Gives animations time to end, so the picture doesn't catch them halfway.
            QTest::qWait(animationsMs);
            oryn.waitForPictures();
            // The width alone tells the sizes apart: "library" gives library-980.png,
            // library-1360.png and library-2560.png.
            QVERIFY(oryn.grab().save(m_folder.filePath(u"%1-%2.png"_s.arg(scene.name).arg(size.width()))));
        }
    }

private:
    QDir m_folder;
    QString m_filter;
};

int main(int argc, char **argv)
{
    chooseRenderer(platform::System::current());
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("Usage: oryn-screenshots FOLDER [TEXT]\n", stderr);
        return 2;
    }
    // value(2) is empty when TEXT is missing, which picks all scenes.
    Screenshots screenshots(QDir(arguments[1]).absolutePath(), arguments.value(2));
    // Passes on the program name alone. Qt Test would otherwise take FOLDER for the name of a test
    // function.
    return QTest::qExec(&screenshots, arguments.first(1));
}

#include "main.moc"
