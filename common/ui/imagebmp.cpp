#include "imagebmp.h"

#include "core/dossiers.h"

#include <QFile>
#include <QtEndian>

namespace kav {

namespace {

constexpr qint64 kTailleMax = 64 * 1024 * 1024;

quint16 u16(const QByteArray &o, int i)
{
    return qFromLittleEndian<quint16>(o.constData() + i);
}

quint32 u32(const QByteArray &o, int i)
{
    return qFromLittleEndian<quint32>(o.constData() + i);
}

void ajoute32(QByteArray &o, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    o.append(b, 4);
}

// Older writers store only the colours a picture uses, without counting them
// in the header (the OS/2 header has no count at all): only the offset of the
// pixels tells where the palette ends, and Qt then refuses the file. Such a
// file is rewritten in memory with the Windows header and the palette's true
// count; anything else gives nothing.
QByteArray palette_recomptee(const QByteArray &o)
{
    if (o.size() < 26 || !o.startsWith("BM"))
        return {};
    const quint32 debutPixels = u32(o, 10);
    const quint32 entete = u32(o, 14);
    qint32 largeur = 0;
    qint32 hauteur = 0;
    quint16 bits = 0;
    quint32 compression = 0;
    quint32 comptees = 0;
    int tailleEntree = 4;
    if (entete == 12) {
        largeur = u16(o, 18);
        hauteur = qint16(u16(o, 20));
        bits = u16(o, 24);
        tailleEntree = 3;
    } else if (entete >= 40 && entete <= 124 && o.size() >= 54) {
        largeur = qint32(u32(o, 18));
        hauteur = qint32(u32(o, 22));
        bits = u16(o, 28);
        compression = u32(o, 30);
        comptees = u32(o, 46);
        if (compression > 2)
            return {};
    } else {
        return {};
    }
    if (bits != 1 && bits != 4 && bits != 8)
        return {};
    const qint64 debutPalette = 14 + qint64(entete);
    if (debutPixels > quint32(o.size()) || debutPixels < debutPalette)
        return {};
    const qint64 presentes = std::min<qint64>((debutPixels - debutPalette) / tailleEntree, 1 << bits);
    const qint64 attendues = comptees > 0 ? std::min<qint64>(comptees, 1 << bits) : (1 << bits);
    if (presentes <= 0 || presentes >= attendues)
        return {};

    QByteArray r("BM");
    const quint32 nouveauDebut = quint32(14 + 40 + 4 * presentes);
    ajoute32(r, nouveauDebut + quint32(o.size() - debutPixels));
    ajoute32(r, 0);
    ajoute32(r, nouveauDebut);
    ajoute32(r, 40);
    ajoute32(r, quint32(largeur));
    ajoute32(r, quint32(hauteur));
    ajoute32(r, 1u | (quint32(bits) << 16));
    ajoute32(r, compression);
    ajoute32(r, 0);
    ajoute32(r, 0);
    ajoute32(r, 0);
    ajoute32(r, quint32(presentes));
    ajoute32(r, 0);
    for (qint64 i = 0; i < presentes; ++i) {
        r.append(o.constData() + debutPalette + i * tailleEntree, 3);
        r.append('\0');
    }
    r.append(o.constData() + debutPixels, o.size() - qsizetype(debutPixels));
    return r;
}

} // namespace

QImage lit_image_bmp(const QByteArray &octets)
{
    QImage image;
    if (image.loadFromData(octets))
        return image;
    const QByteArray recomptee = palette_recomptee(octets);
    if (!recomptee.isEmpty())
        image.loadFromData(recomptee, "BMP");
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
