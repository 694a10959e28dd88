#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QString>

namespace kav {

// Reads a picture from bytes: any BMP a teacher's tools write (1, 4, 8, 16,
// 24 and 32 bits, RLE4 and RLE8, the OS/2 header, the later Windows headers,
// rows stored top-down), and the other formats Qt knows. Damaged or unknown
// bytes give a null image.
QImage lit_image_bmp(const QByteArray &octets);

// QImage::load of a path (a file or a resource), any format, except that a
// file beginning with "BM" is first read by Qt's BMP reader alone: guessing
// the format loads every image plugin installed the first time.
bool charge_image_chemin(QImage &image, const QString &chemin);

// The same from a file, found whatever its case; a null image for a file
// that is missing, unreadable or far too big to be a picture.
QImage charge_image_fichier(const QString &chemin);

// What the first bytes of a file and its size alone tell of whether the
// reader above gives a picture: a plain BMP (no RLE, a 12, 40, 108 or
// 124-byte header) whose palette and pixels fit in the file and whose size
// is sane surely reads; a file too short to hold any BMP header surely does
// not; anything else needs the full decode.
enum class AvisImage { Lisible, Illisible, Incertain };
AvisImage avis_rapide_image(const QByteArray &debut, qint64 taille);

// The bytes avis_rapide_image needs from the start of a file.
constexpr int kDebutAvisImage = 14 + 124;

// Whether charge_image_fichier would give a picture for this path, taken as
// it is (already resolved): the header alone decides the usual plain BMP,
// the full decode only the rest.
bool fichier_image_lisible(const QString &cheminExact);

// The same verdict for each of `noms`, exact names of files in `dossier`
// (already resolved), in order. On a large folder the cost is in opening the
// files, so each is opened relative to the folder where the system allows.
QList<bool> images_lisibles(const QString &dossier, const QStringList &noms);

} // namespace kav
