#pragma once

#include <QStringList>

/// What the stand-in game has printed into a launch log so far.
class GameOutput {
public:
    explicit GameOutput(const QString &launchLog);

    /// Whether it found all it needs and has printed everything below.
    bool isReady() const { return values("state").contains("ready"); }

    QString folder() const { return values("folder").value(0); }
    QStringList classpath() const { return values("classpath"); }
    /// Without the classpath.
    QStringList jvm() const { return values("jvm"); }
    /// The game argument that follows `name`. The access token is hidden.
    QString option(const QString &name) const;
    /// "fabric", "forge" or empty.
    QString loader() const { return values("loader").value(0); }
    /// The files that Fabric would load.
    QStringList mods() const { return values("mod"); }

    QString text;

private:
    QStringList values(const QString &key) const;
};
