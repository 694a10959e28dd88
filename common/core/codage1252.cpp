#include "codage1252.h"

#include <array>

namespace kav {

namespace {

// Code points of the bytes 0x80 to 0x9F. The five unassigned bytes keep their
// own value so that they come back unchanged.
constexpr std::array<char16_t, 32> kPlage80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char octetPour(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (int i = 0; i < 32; ++i) {
        if (kPlage80[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString decode1252(const QByteArray &octets)
{
    QString texte;
    texte.resize(octets.size());
    QChar *sortie = texte.data();
    for (int i = 0; i < octets.size(); ++i) {
        const auto b = static_cast<unsigned char>(octets[i]);
        sortie[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kPlage80[b - 0x80]) : QChar(char16_t(b));
    }
    return texte;
}

QByteArray encode1252(const QString &texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    for (const QChar c : texte)
        octets.append(octetPour(c.unicode()));
    return octets;
}

} // namespace kav
