// The picture reader of the media: any BMP a teacher's tools write, the
// short-palette rescue, and the other formats Qt knows. Property: the quick
// verdict that the media check takes from the first bytes and the size never
// contradicts the full decode: "readable" gives a picture, "unreadable" none.
// A picture read has a size.
#include "commun.h"

#include "ui/imagebmp.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const QImage image = kav::lit_image_bmp(entree);
    KAV_VERIFIE(image.isNull() || (image.width() > 0 && image.height() > 0));

    const kav::AvisImage avis = kav::avis_rapide_image(entree.left(kav::kDebutAvisImage), entree.size());
    if (avis == kav::AvisImage::Lisible)
        KAV_VERIFIE(!image.isNull());
    else if (avis == kav::AvisImage::Illisible)
        KAV_VERIFIE(image.isNull());
    return 0;
}
