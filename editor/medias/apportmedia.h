#pragma once

#include "ui/conversionimage.h"

#include <QByteArray>
#include <QString>

namespace kav {

// Bringing a teacher's file into a theme, free of any window: what the file
// is, its conversion to the stored format, the name it is stored under, and
// the write.

enum class GenreMedia { Image, Son, Inconnu };

// From the file's content, not its name: a sound container (or a video,
// refused later with its reason), else a picture any Qt reader knows, else
// nothing known.
GenreMedia genre_media(const QString &chemin);

// Why the file cannot be brought in where a file of kind `voulu` is wanted
// (Inconnu: either kind), from its marks alone, as a list of files shows it;
// empty when it looks right (its conversion may still refuse it).
QString raison_avant_apport(const QString &chemin, GenreMedia voulu);

struct MediaApporte
{
    GenreMedia genre = GenreMedia::Inconnu;
    bool ok = false;
    QByteArray octets;  // the stored file, whole
    QString nom;        // proposed bare name, "vache.BMP"
    QString raison;     // why it cannot be brought in
    QString resume;     // "975 × 731, 24 bits" or "3,0 s, 44 100 Hz, mono"
    QString remarque;   // an animation cut to its first frame, a long sound
};

// Reads and converts the file; nothing is written. The picture is fitted to
// where it will be shown (usage); a BMP that the game reads and that fits is
// kept byte for byte, as a plain PCM WAV is. A sound needs a running
// QCoreApplication.
MediaApporte convertit_media(const QString &chemin, UsageImage usage = UsageImage::Theme);

// The name of the theme folder's sub-folder for this kind: "IMAGES" or "SON".
QString sous_dossier_media(GenreMedia genre);

// The real name of a file of `dossier` that is `nom` in another letter case,
// or empty.
QString nom_deja_present(const QString &dossier, const QString &nom);

// Writes the converted file into `dossier` (created when missing) under
// `nom`, whole or not at all: a failed write leaves no partial file and the
// previous one, when replaced, unchanged.
bool ecrit_media(const QString &dossier, const QString &nom, const QByteArray &octets,
                 QString *erreur = nullptr);

} // namespace kav
