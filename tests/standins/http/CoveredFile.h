#pragma once

#include <QString>

/// A file of the system's covered by another in a mount namespace of this thread's own, which the threads that it
/// starts afterwards share. The other threads, and other processes, still see the system's.
///
/// Making the namespace takes the right to, which root has; where it is missing, `whyNot` says so.
class CoveredFile {
public:
    CoveredFile(QString systemFile, const QByteArray &content);
    /// The namespace stays, and shows the system's file again.
    ~CoveredFile();
    Q_DISABLE_COPY_MOVE(CoveredFile)

    /// Empty once the system's file reads as `content`.
    QString whyNot() const { return m_whyNot; }

private:
    const QString m_systemFile;
    QString m_cover;
    QString m_whyNot;
    bool m_isMounted = false;
};
