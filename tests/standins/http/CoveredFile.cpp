/*
 * Writes the content to a temporary file and bind-mounts that over the system's file, in a new
 * mount namespace. The steps build on each other, and the first that fails leaves its reason in
 * m_whyNot. Destroy the object on a thread within that namespace, since unmounting acts on the
 * caller's.
 */
#include "standins/http/CoveredFile.h"

#include <QFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

QString failed(const char *what)
{
    return QString("%1: %2").arg(what, std::strerror(errno));
}

} // namespace

CoveredFile::CoveredFile(QString systemFile, const QByteArray &content)
    : m_systemFile(std::move(systemFile))
{
    QTemporaryFile file;
    // The destructor removes the file instead, as it must outlast this local object.
    file.setAutoRemove(false);
    if (!file.open()) {
        m_whyNot = "Can't write the cover of " + m_systemFile + ": " + file.errorString();
        return;
    }
    m_cover = file.fileName();
    const bool isWritten = file.write(content) == content.size();
    file.close();
    if (!isWritten) {
        m_whyNot = "Can't write the cover of " + m_systemFile;
        return;
    }
    if (unshare(CLONE_NEWNS) != 0) {
        m_whyNot = failed("Can't make a mount namespace");
        return;
    }
    // Where mounts are shared, the cover would otherwise spread to the namespace this one was
    // copied from.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        m_whyNot = failed("Can't keep mounts to the namespace");
        return;
    }
    if (mount(QFile::encodeName(m_cover).constData(), QFile::encodeName(m_systemFile).constData(), nullptr, MS_BIND,
              nullptr)
        != 0) {
        m_whyNot = failed(qPrintable("Can't cover " + m_systemFile));
        return;
    }
    m_isMounted = true;
}

CoveredFile::~CoveredFile()
{
    // Detaching works even while the file is still open somewhere.
    if (m_isMounted)
        umount2(QFile::encodeName(m_systemFile).constData(), MNT_DETACH);
    if (!m_cover.isEmpty())
        QFile::remove(m_cover);
}
