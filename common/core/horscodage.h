#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kav {

// Characters that Windows-1252, the code page of every text file of the data
// tree, has no byte for: found, named for a message, and replaced where a
// plain equivalent exists. Nothing here changes a text unless asked: the
// editor shows what it found and the teacher decides.

// One character of a text that Windows-1252 cannot hold.
struct CaractereHorsCodage
{
    qsizetype position = 0; // index of its first UTF-16 unit in the text
    qsizetype longueur = 1; // UTF-16 units it takes (2 for a pair, or a letter and its accent)
    char32_t code = 0;      // the character (for a letter and its accent, the accent)
    QString texte;          // the units as they stand in the text
    // The plain replacement ("-" for the minus sign, "" for an invisible
    // character), or none when the teacher has to rephrase ("≤", "π").
    std::optional<QString> remplacement;
};

bool tient_en_1252(char32_t code);

// Every character of texte that Windows-1252 cannot hold, in order. A letter
// followed by a combining accent that together make a letter of the code page
// ("e" and U+0301 for "é") is one character, replaced by that letter.
QList<CaractereHorsCodage> hors_1252(const QString &texte);

// The plain replacement of one character, or none.
std::optional<QString> remplacement_1252(char32_t code);

// texte with every character that has a plain replacement replaced; the
// others are kept as they are.
QString remplace_1252(const QString &texte);

// How a message names a character: « ≤ » (inférieur ou égal, U+2264), or
// « Ω » (U+03A9) when it has no French name here.
QString designe_caractere(const CaractereHorsCodage &caractere);
// How a message names a replacement: « - », « une espace », « rien ».
QString designe_remplacement(const QString &remplacement);

// A file or folder name made safe for Windows-1252: the plain replacements,
// then "_" for every character that has none. Used to suggest a new name.
QString nom_sur_1252(const QString &nom);

// Why lines cannot be written in Windows-1252 (each character named once),
// or "" when they can. Every writer of the data tree's text files refuses
// such lines rather than writing "?" in their place.
QString refus_1252(const QStringList &lignes);

} // namespace kav
