#pragma once

// The smallest media files that really show or play, for themes made by a
// test: a picture every reader decodes and a sound whose header gives a length.

#include <QByteArray>

namespace kav {

// Little-endian fields, as both file formats store them.
void ajoute16(QByteArray &o, quint16 v);
void ajoute32(QByteArray &o, quint32 v);

// A 2 × 2 picture, 24 bits, uncompressed BMP.
QByteArray bmp_valide();

// One millisecond of 8 kHz, 8-bit mono PCM in a plain WAV file.
QByteArray wav_valide();

} // namespace kav
