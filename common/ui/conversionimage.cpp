/*
 * Turns picture bytes of any format Qt reads into a BMP that fits a frame. cadre_image gives the
 * frame for each use. convertit_image asks QImageReader to decode at a reduced size where the
 * format allows it, then brings the picture to 32 bits, shrinks it, and lays any transparent parts
 * on the frame's colour. It then indexes the picture when it has at most 256 colours and writes it
 * through Qt's BMP writer. Every failure goes through refus, which carries a reason and, once the
 * reader has named it, the source format.
 */
#include "conversionimage.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QVector>

#include <algorithm>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ConversionImage)
};

} // namespace

namespace {

QString format_non_reconnu()
{
    return Textes::tr("format non reconnu");
}
QString fichier_abime()
{
    return Textes::tr("fichier abîmé");
}

// Rotate270 and the mirrored quarter turns also carry this flag in Qt's enum, so any quarter turn
// swaps width and height.
bool tourneDeQuart(QImageIOHandler::Transformations t)
{
    return t.testFlag(QImageIOHandler::TransformationRotate90);
}

// The colours of an opaque picture, or an empty list once there are more
// than 256 of them.
QVector<QRgb> palette256(const QImage &image)
{
    QHash<QRgb, int> vues;
    QVector<QRgb> couleurs;
    // derniere skips the hash lookup while a run of one colour goes on along the scan lines, which
    // is common in drawings.
    QRgb derniere = 0;
    bool premier = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to full here and in enPalette, so both build and look up the same
            // keys.
            const QRgb c = ligne[x] | 0xFF000000u;
            if (!premier && c == derniere)
                continue;
            premier = false;
            derniere = c;
            if (vues.contains(c))
                continue;
            // Meeting a 257th distinct colour stops the scan at once.
            if (couleurs.size() == 256)
                return {};
            vues.insert(c, static_cast<int>(couleurs.size()));
            couleurs.append(c);
        }
    }
    return couleurs;
}

QImage enPalette(const QImage &image, const QVector<QRgb> &couleurs)
{
    QHash<QRgb, int> index;
    for (int i = 0; i < couleurs.size(); ++i)
        index.insert(couleurs.at(i), i);
    QImage resultat(image.size(), QImage::Format_Indexed8);
    resultat.setColorTable(couleurs);
    for (int y = 0; y < image.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *sortie = resultat.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            sortie[x] = static_cast<uchar>(index.value(ligne[x] | 0xFF000000u));
    }
    return resultat;
}

ImageConvertie refus(const QString &raison, const QByteArray &format = QByteArray())
{
    ImageConvertie r;
    r.raison = raison;
    r.format = QString::fromLatin1(format);
    return r;
}

} // namespace

// Each size is three times its box: the question box of 325 × 245 becomes 975 × 735. Theme takes
// the largest frame on white.
CadreImage cadre_image(UsageImage usage)
{
    switch (usage) {
    case UsageImage::Question:
        return {QSize(3 * 325, 3 * 245), QColor(0, 128, 128)};
    case UsageImage::Aide:
        return {QSize(1600, 1200), QColor(0, 0, 0)};
    case UsageImage::Explication:
        return {QSize(1600, 1200), QColor(128, 0, 0)};
    case UsageImage::Theme:
        break;
    }
    return {QSize(1600, 1200), QColor(255, 255, 255)};
}

QByteArray format_image(const QByteArray &debut)
{
    QByteArray copie = debut;
    QBuffer tampon(&copie);
    if (!tampon.open(QIODevice::ReadOnly))
        return QByteArray();
    return QImageReader::imageFormat(&tampon);
}

ImageConvertie convertit_image(const QByteArray &octets, const CadreImage &cadre)
{
    // QBuffer needs a non-const array, hence the local copy.
    QByteArray copie = octets;
    QBuffer tampon(&copie);
    if (!tampon.open(QIODevice::ReadOnly))
        return refus(fichier_abime());
    QImageReader lecteur(&tampon);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(true);
    // A JPEG read at a reduced size is smoothed by its handler above this.
    lecteur.setQuality(100);
    const QByteArray format = lecteur.format();
    if (format.isEmpty())
        return refus(format_non_reconnu());

    ImageConvertie r;
    r.format = QString::fromLatin1(format);
    const bool vectoriel = format == "svg" || format == "svgz";
    // Only the frame that the single read() below returns is kept.
    r.premiereImageSeule = lecteur.supportsAnimation() && lecteur.imageCount() > 1;

    // Read at the fitted size straight away where the format can (JPEG
    // scales while decoding, SVG draws at any size): a phone photo never
    // takes its full size in memory.
    const QSize brute = lecteur.size();
    // Example: a 4000 × 3000 photo turned a quarter is seen as 3000 × 4000. In the 975 × 735 frame
    // that gives 551 × 735, and the reader is asked for 735 × 551 in the file's own orientation.
    if (brute.isValid() && !brute.isEmpty()
        && lecteur.supportsOption(QImageIOHandler::ScaledSize)) {
        const bool quart = tourneDeQuart(lecteur.transformation());
        const QSize vue = quart ? brute.transposed() : brute;
        QSize cible = vue;
        if (vectoriel || vue.width() > cadre.taille.width() || vue.height() > cadre.taille.height())
            cible = vue.scaled(cadre.taille, Qt::KeepAspectRatio);
        cible = cible.expandedTo(QSize(1, 1));
        // tailleSource is set here only for a reduced read, because the image read afterwards no
        // longer shows the source size.
        if (cible != vue) {
            lecteur.setScaledSize(quart ? cible.transposed() : cible);
            r.tailleSource = vue;
        }
    }

    QImage image = lecteur.read();
    if (image.isNull()) {
        // After a format has been named, this error means its handler turned the content down; any
        // other error counts as a damaged file.
        if (lecteur.error() == QImageReader::UnsupportedFormatError)
            return refus(format_non_reconnu(), format);
        return refus(fichier_abime(), format);
    }
    if (!r.tailleSource.isValid())
        r.tailleSource = image.size();

    // palette256 and enPalette read scan lines as QRgb, so both targets are 32 bits per pixel.
    if (image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    else
        image = image.convertToFormat(QImage::Format_RGB32);
    // Shrinks formats that could not scale while decoding; a smaller picture is never enlarged.
    if (image.width() > cadre.taille.width() || image.height() > cadre.taille.height())
        image = image.scaled(cadre.taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel()) {
        QImage plein(image.size(), QImage::Format_RGB32);
        plein.fill(cadre.fond);
        QPainter peintre(&plein);
        peintre.drawImage(0, 0, image);
        peintre.end();
        image = plein;
    }
    r.taille = image.size();

    const QVector<QRgb> couleurs = palette256(image);
    const QImage aEcrire = couleurs.isEmpty() ? image : enPalette(image, couleurs);
    QBuffer sortie(&r.bmp);
    sortie.open(QIODevice::WriteOnly);
    if (!aEcrire.save(&sortie, "BMP"))
        return refus(Textes::tr("conversion impossible"), format);
    // Byte 28 of a BMP is the low byte of the bits-per-pixel field, after the 14-byte file header.
    // A shorter output leaves 0.
    r.bits = r.bmp.size() >= 30 ? static_cast<uchar>(r.bmp.at(28)) : 0;
    r.ok = true;
    if (r.premiereImageSeule)
        r.remarque = Textes::tr("image animée : seule la première image est gardée");
    return r;
}

} // namespace kav
