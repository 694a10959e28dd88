#pragma once

// The smallest media files that really show or play, for themes made by a
// test: a picture every reader decodes and a sound whose header gives a length.

#include <QByteArray>
#include <QString>

namespace kav {

// Little-endian fields, as both file formats store them.
void ajoute16(QByteArray &o, quint16 v);
void ajoute32(QByteArray &o, quint32 v);

// A 2 × 2 picture, 24 bits, uncompressed BMP.
QByteArray bmp_valide();

// One millisecond of 8 kHz, 8-bit mono PCM in a plain WAV file.
QByteArray wav_valide();

// A file that lies about its type: a real MP4 video (GStreamer's encoders,
// gstreamer1.0-tools and -libav) with the four bytes of an MPEG audio frame
// header in front, so that its first bytes pass for an MP3 while GStreamer
// finds an MPEG-4 video stream in it. False when it cannot be made.
bool video_deguisee_en_mp3(const QString &chemin);

} // namespace kav
