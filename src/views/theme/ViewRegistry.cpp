#include "views/theme/ViewRegistry.h"

#include <QQmlEngine>

void ViewRegistry::add(const QString &name, const QString &type, QObject *views)
{
    // QML would otherwise collect a parentless object that a function handed to it.
    QQmlEngine::setObjectOwnership(views, QQmlEngine::CppOwnership);
    m_entries.insert(name, {sourceOfType(type), views});
}

QUrl ViewRegistry::sourceOfType(QString type)
{
    return {"qrc:/qt/qml/" + type.replace('.', '/') + ".qml"};
}
