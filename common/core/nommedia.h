#pragma once

#include <QString>

namespace kav {

// The bare name under which a file brought into a theme is stored, made from
// the source's base name and the stored format's extension ("BMP", "WAV"):
// - characters that Windows-1252 cannot hold are spelled with the nearest
//   letters it has ("Ω" gives "O", "ő" gives "o", "ﬁ" gives "fi"), and those
//   with no such spelling (emoji, other symbols) are dropped;
// - path separators, the characters Windows forbids in names and control
//   characters become "_"; leading and trailing spaces and dots go;
// - the whole name, extension included, holds at most kLongueurNomMedia
//   characters; a name left empty becomes "MEDIA", and a name that Windows
//   reserves for a device ("CON", "COM1"...) gets a "_" after it;
// - the extension is written in capitals after a dot.
// The result is always a name that nom_media_sur accepts and that every
// Windows-1252 byte can write.
QString nom_media_pour_theme(const QString &baseSource, const QString &extension);

constexpr int kLongueurNomMedia = 64;

// The name proposed for a picture pasted into a question: its first four
// words of three letters or more ("Quel animal fait « meuh » ?" gives
// "Quel animal fait meuh"), or "image" when it has none.
QString nom_propose_question(const QString &question);

} // namespace kav
