#include "medias.h"

namespace kav {

namespace {

void u16(QByteArray &o, quint16 v)
{
    o += char(v & 0xff);
    o += char(v >> 8);
}

void u32(QByteArray &o, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        o += char((v >> (8 * i)) & 0xff);
}

} // namespace

QByteArray bmp_valide()
{
    // Rows of 2 pixels of 3 bytes, padded to 4-byte multiples.
    const QByteArray pixels = QByteArray("\x00\x00\xff\x00\x00\xff\0\0", 8).repeated(2);
    QByteArray o("BM");
    u32(o, quint32(14 + 40 + pixels.size()));
    u32(o, 0);
    u32(o, 14 + 40);
    u32(o, 40); // BITMAPINFOHEADER
    u32(o, 2);
    u32(o, 2);
    u16(o, 1);
    u16(o, 24);
    u32(o, 0); // no compression
    u32(o, quint32(pixels.size()));
    u32(o, 2835);
    u32(o, 2835);
    u32(o, 0);
    u32(o, 0);
    return o + pixels;
}

QByteArray wav_valide()
{
    QByteArray o("RIFF");
    u32(o, 36 + 8);
    o += "WAVEfmt ";
    u32(o, 16);
    u16(o, 1);    // PCM
    u16(o, 1);    // mono
    u32(o, 8000); // samples a second
    u32(o, 8000); // bytes a second
    u16(o, 1);
    u16(o, 8);
    o += "data";
    u32(o, 8);
    return o + QByteArray(8, '\x80');
}

} // namespace kav
