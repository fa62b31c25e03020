/*
 * Reads the log once, on construction, and picks answers from its "key=value" lines, so later
 * output needs a new object.
 */
#include "standins/mojang/GameOutput.h"

#include "core/Files.h"

GameOutput::GameOutput(const QString &launchLog)
    : text(QString::fromUtf8(Files::read(launchLog).value_or(QByteArray())))
{
}

QString GameOutput::option(const QString &name) const
{
    const QStringList arguments = values("argument");
    // value() gives an empty string when `name` is the last argument.
    return arguments.contains(name) ? arguments.value(arguments.indexOf(name) + 1) : QString();
}

QStringList GameOutput::values(const QString &key) const
{
    QStringList found;
    for (const QString &line : text.split('\n')) {
        if (line.startsWith(key + '='))
            found << line.sliced(key.size() + 1);
    }
    return found;
}
