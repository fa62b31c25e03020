// The reference: an empty Qt Quick window as large as Oryn's.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1200; height: 780; visible: true }");
    return QGuiApplication::exec();
}
