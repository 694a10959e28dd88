#include "imagebmp.h"

#include "core/dossiers.h"

#include <QFile>

namespace kav {

namespace {

constexpr qint64 kTailleMax = 64 * 1024 * 1024;

} // namespace

QImage lit_image_bmp(const QByteArray &octets)
{
    QImage image;
    image.loadFromData(octets);
    return image;
}

QImage charge_image_fichier(const QString &chemin)
{
    if (chemin.isEmpty())
        return QImage();
    QFile fichier(resoudre_chemin(chemin));
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > kTailleMax)
        return QImage();
    return lit_image_bmp(fichier.read(kTailleMax));
}

} // namespace kav
