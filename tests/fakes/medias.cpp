/*
 * Builds small media files for tests: a 2 by 2, 24-bit BMP and an 8-sample, 8-bit mono WAV, both
 * assembled in memory field by field in little-endian order. It also makes a file with an MP3-like
 * header in front of a real MP4 produced by gst-launch-1.0.
 */
#include "medias.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace kav {

// Low byte first, as BMP and WAV headers need.
void ajoute16(QByteArray &o, quint16 v)
{
    o += char(v & 0xff);
    o += char(v >> 8);
}

void ajoute32(QByteArray &o, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        o += char((v >> (8 * i)) & 0xff);
}

QByteArray bmp_valide()
{
    // Rows of 2 pixels of 3 bytes, padded to 4-byte multiples.
    const QByteArray pixels = QByteArray("\x00\x00\xff\x00\x00\xff\0\0", 8).repeated(2);
    QByteArray o("BM");
    // File size: a 14-byte file header, a 40-byte info header and 16 bytes of pixels, so 70.
    ajoute32(o, quint32(14 + 40 + pixels.size()));
    ajoute32(o, 0);
    ajoute32(o, 14 + 40);
    ajoute32(o, 40); // BITMAPINFOHEADER
    ajoute32(o, 2);
    ajoute32(o, 2);
    ajoute16(o, 1);
    ajoute16(o, 24);
    ajoute32(o, 0); // no compression
    ajoute32(o, quint32(pixels.size()));
    ajoute32(o, 2835);
    ajoute32(o, 2835);
    ajoute32(o, 0);
    ajoute32(o, 0);
    return o + pixels;
}

QByteArray wav_valide()
{
    QByteArray o("RIFF");
    // The RIFF size counts what follows it: 36 bytes of header plus 8 data bytes.
    ajoute32(o, 36 + 8);
    o += "WAVEfmt ";
    ajoute32(o, 16);
    ajoute16(o, 1);    // PCM
    ajoute16(o, 1);    // mono
    ajoute32(o, 8000); // samples a second
    ajoute32(o, 8000); // bytes a second
    ajoute16(o, 1);
    ajoute16(o, 8);
    o += "data";
    ajoute32(o, 8);
    return o + QByteArray(8, '\x80');
}

bool video_deguisee_en_mp3(const QString &chemin)
{
    QTemporaryDir dossier;
    if (!dossier.isValid())
        return false;
    const QString video = dossier.filePath(QStringLiteral("vraie.mp4"));
    QProcess gst;
    // The argument list is split on spaces before the output path is added to `location=`, so a
    // path with spaces stays one argument.
    gst.start(QStringLiteral("gst-launch-1.0"),
              QStringLiteral("-q videotestsrc num-buffers=30 ! video/x-raw,width=160,height=120 ! avenc_mpeg4 ! "
                             "mux. audiotestsrc num-buffers=30 ! audioconvert ! avenc_aac ! mux. "
                             "mp4mux name=mux ! filesink location=")
                      .split(QLatin1Char(' '))
                  .replaceInStrings(QStringLiteral("location="), QStringLiteral("location=") + video));
    // Fails if the tool cannot start, exits with an error, or takes over a minute.
    if (!gst.waitForFinished(60000) || gst.exitCode() != 0)
        return false;
    QFile lue(video);
    if (!lue.open(QIODevice::ReadOnly))
        return false;
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz: twelve bits of sync and a
    // valid header.
    const QByteArray octets = QByteArray::fromHex("FFFB9064") + lue.readAll();
    QFile sortie(chemin);
    return sortie.open(QIODevice::WriteOnly) && sortie.write(octets) == octets.size();
}

} // namespace kav
