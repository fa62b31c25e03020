#pragma once

#include <QStringList>
#include <QTemporaryDir>

/// While it lives, an xdg-open that only takes notes is first on PATH, for this process and those that it starts.
class OpenedItems {
public:
    OpenedItems();
    ~OpenedItems();

    /// The links and paths opened so far. Opening doesn't wait, so compare with QTRY_COMPARE.
    QStringList all() const;
    void clear();

private:
    QTemporaryDir m_folder;
    QByteArray m_oldPath = qgetenv("PATH");
};
