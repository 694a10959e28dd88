// The header of a WAV sound. Properties: a length is -1 or at most one
// millisecond per byte present; the data size is cut to the file; the bytes
// form and the device form agree.
#include "commun.h"

#include "core/formatwav.h"
#include "core/son.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const int ms = kav::duree_wav_octets(entree);
    KAV_VERIFIE(ms >= -1);
    KAV_VERIFIE(ms <= static_cast<qint64>(taille));

    // From a device already read a little: the header starts where it stands.
    QBuffer tampon;
    tampon.setData(QByteArray("xyz") + entree);
    tampon.open(QIODevice::ReadOnly);
    tampon.read(3);
    const kav::EnteteWav entete = kav::lit_entete_wav(tampon);
    KAV_VERIFIE(entete.octetsDonnees <= static_cast<qint64>(taille));
    KAV_VERIFIE(kav::duree_entete_wav(entete) == ms);
    return 0;
}
