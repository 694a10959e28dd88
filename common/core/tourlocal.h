#pragma once

#include <QFile>
#include <QString>

namespace kav {

// A lock of this computer only, for one file of the tree: flock on a small
// file of the temporary folder named after that file's path. It never
// touches the file itself, so it costs nothing on a school's share, where
// the FUSE client keeps flock within this computer anyway and where a handle
// kept on the file would stop other computers from removing or replacing it.
// Two processes of this computer (or two objects of one process) asking for
// the same path take turns; released when the object goes.
class TourLocal
{
public:
    // Waits up to attenteMs for the turn (0: one try).
    TourLocal(const QString &fichier, int attenteMs);
    ~TourLocal();
    TourLocal(const TourLocal &) = delete;
    TourLocal &operator=(const TourLocal &) = delete;

    bool tenu() const { return mTenu; }

private:
    QFile mFichier;
    bool mTenu = false;
};

} // namespace kav
