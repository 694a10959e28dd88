// The header of a WAV sound. Properties: a length is -1 or a number of
// milliseconds no longer than the data present at the lowest byte rate; the
// bytes form and the device form agree.
#include "commun.h"

#include "core/son.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const int ms = kav::duree_wav_octets(entree);
    KAV_VERIFIE(ms >= -1);
    KAV_VERIFIE(ms <= static_cast<qint64>(taille) * 1000);

    // From a device already read a little: the header starts where it stands.
    QBuffer tampon;
    tampon.setData(QByteArray("xyz") + entree);
    tampon.open(QIODevice::ReadOnly);
    tampon.read(3);
    KAV_VERIFIE(kav::duree_wav(tampon) == ms);
    return 0;
}
