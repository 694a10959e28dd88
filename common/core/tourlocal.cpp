/*
 * Gives this computer one turn at a time on a file's path by flocking a temporary file named from
 * a hash of that path. The constructor tries until attenteMs runs out and records success in
 * mTenu; the destructor unlocks. Elsewhere than Unix nothing is locked and tenu() stays false.
 */
#include "tourlocal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/file.h>
#endif

namespace kav {

TourLocal::TourLocal(const QString &fichier, int attenteMs)
{
#ifdef Q_OS_UNIX
    // Hashing the absolute path means that different relative spellings of one file share a single
    // lock file.
    const QByteArray cle = QCryptographicHash::hash(QFileInfo(fichier).absoluteFilePath().toUtf8(),
                                                    QCryptographicHash::Sha1)
                               .toHex()
                               .left(20);
    mFichier.setFileName(QDir::tempPath() + QStringLiteral("/kavrilo-tour-") + QString::fromLatin1(cle));
    // Made by another user, it is only readable here: flock takes that.
    if (!mFichier.open(QIODevice::ReadWrite) && !mFichier.open(QIODevice::ReadOnly))
        return;
    for (int attendu = 0;; attendu += 20) {
        if (::flock(mFichier.handle(), LOCK_EX | LOCK_NB) == 0) {
            mTenu = true;
            return;
        }
        // Only a busy lock or an interrupted call is retried, every 20 ms; any other error, or
        // reaching attenteMs, gives up without the turn.
        if ((errno != EWOULDBLOCK && errno != EINTR) || attendu >= attenteMs)
            return;
        QThread::msleep(20);
    }
#else
    Q_UNUSED(fichier)
    Q_UNUSED(attenteMs)
#endif
}

TourLocal::~TourLocal()
{
#ifdef Q_OS_UNIX
    if (mTenu)
        ::flock(mFichier.handle(), LOCK_UN);
#endif
}

} // namespace kav
