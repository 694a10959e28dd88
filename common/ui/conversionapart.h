#pragma once

#include "ui/conversionimage.h"
#include "ui/conversionson.h"

#include <QString>

class QDataStream;

namespace kav {

// A teacher's picture or sound is decoded by a large set of plugins
// (GStreamer's, Qt's image readers) that were never meant for untrusted
// bytes: a file that lies about its type can crash them, hang them or make
// them eat all memory. So they run in a program of their own, kavconvertit,
// beside the editor, with a time and a memory limit: whatever happens there,
// the editor goes on and says the file was refused.

// The name of that program, beside the running one.
QString programme_conversion();

// What the editor says of a file whose conversion crashed, hung or ran out
// of memory.
QString raison_conversion_abandonnee(); // "fichier abîmé ou non reconnu"

// The limits of one conversion. Measured here: a 3-minute MP3 converts in
// 1.1 s with 69 MB resident; the longest sound taken (30 minutes at 48 kHz
// stereo) holds about 350 MB of samples, kept twice while it is written.
// Time is counted both on the clock and in processor seconds.
constexpr int kDureeConversionMaximaleMs = 120 * 1000;
constexpr qint64 kMemoireConversionMaximale = 2ll * 1024 * 1024 * 1024;

// The same conversions as convertit_image and convertit_son, run in
// kavconvertit. They wait for it with an event loop of their own that takes
// no click or key (windows stay drawn): they need a QCoreApplication.
ImageConvertie convertit_image_a_part(const QString &chemin, const CadreImage &cadre);
SonConverti convertit_son_a_part(const QString &chemin);

// The answer kavconvertit writes on its standard output, and its reading.
void ecrit_reponse(QDataStream &flux, const ImageConvertie &image);
void ecrit_reponse(QDataStream &flux, const SonConverti &son);
bool lit_reponse(QDataStream &flux, ImageConvertie &image);
bool lit_reponse(QDataStream &flux, SonConverti &son);

} // namespace kav
