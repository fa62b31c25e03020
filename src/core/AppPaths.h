#pragma once

#include <QString>

/// Oryn's data folder. Each feature makes its own folder inside it.
class AppPaths {
public:
    /// Finds the data folder in `base`, the user's application-support folder, and creates it. An older release's
    /// folder is moved to the current name on the way.
    explicit AppPaths(const QString &base);

    const QString &support() const { return m_support; }

    /// Where the data folder is in `base`, once an older release's is moved. Found without looking.
    static QString folderIn(const QString &base);

private:
    static QString migrate(const QString &base);

    QString m_support;
};
