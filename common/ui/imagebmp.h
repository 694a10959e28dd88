#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kav {

// Reads a picture from bytes: any BMP a teacher's tools write (1, 4, 8, 16,
// 24 and 32 bits, RLE4 and RLE8, the OS/2 header, the later Windows headers,
// rows stored top-down), and the other formats Qt knows. Damaged or unknown
// bytes give a null image.
QImage lit_image_bmp(const QByteArray &octets);

// The same from a file, found whatever its case; a null image for a file
// that is missing, unreadable or far too big to be a picture.
QImage charge_image_fichier(const QString &chemin);

} // namespace kav
