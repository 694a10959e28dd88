/*
 * Records a file's state: de reads the bytes with lit_octets and passes them to de_octets, which
 * takes size and time of change from the case-resolved path and the SHA-256 hash from those bytes.
 */
#include "empreintefichier.h"

#include "dossiers.h"
#include "fichiers.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace kav {

EmpreinteFichier EmpreinteFichier::de(const QString &chemin)
{
    bool lu = false;
    const QByteArray octets = lit_octets(chemin, &lu);
    // A read that failed on a file that still exists goes on to de_octets, so it is not taken for
    // a missing file.
    if (!lu && !QFileInfo::exists(resoudre_chemin(chemin)))
        return EmpreinteFichier();
    return de_octets(chemin, octets);
}

EmpreinteFichier EmpreinteFichier::de_octets(const QString &chemin, const QByteArray &octets)
{
    const QFileInfo info(resoudre_chemin(chemin));
    EmpreinteFichier e;
    if (!info.exists())
        return e;
    e.mExiste = true;
    e.mTaille = info.size();
    e.mModification = info.lastModified();
    e.mHachage = QCryptographicHash::hash(octets, QCryptographicHash::Sha256);
    return e;
}

} // namespace kav
