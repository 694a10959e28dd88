#pragma once

#include "controlearchive.h"

#include <QHash>
#include <QList>
#include <QString>

class QIODevice;

namespace kav {

// A theme as one ZIP file, read and written through libarchive. Reading needs
// a device that can seek: the archive's central directory, at its end, is what
// it is judged by, so a cut archive is always seen as one.

// What the first reading learnt, before anything is written: every entry, and
// the bytes of KAVRILO.TXT, of the descriptor and of the questionnaires.
struct LectureArchive
{
    QList<EntreeArchive> entrees;
    QHash<QString, QByteArray> textes; // by the entry's name
    QString erreur;                    // a damaged or cut archive: the reason
};
LectureArchive lit_archive(QIODevice &source);

// The whole judgement of an archive: its reading, its entries, the
// questionnaires as the game would read them, and the format of KAVRILO.TXT.
// nomFichier is the archive's file name, whose base names a theme kept at the
// archive's root when KAVRILO.TXT does not.
struct AnalyseArchive
{
    LectureArchive lecture;
    ControleArchive controle;
    InfosKavrilo infos;

    bool accepte() const { return lecture.erreur.isEmpty() && controle.accepte(); }
    // The reasons of a refusal, one a line.
    QString raisons() const;
};
AnalyseArchive analyse_archive(QIODevice &source, const QString &nomFichier);

// Writes the theme's files, and only those that controle accepted, into
// dossier (the theme's own folder, created, inside a folder made for the
// import that is renamed into place once whole). The limits are kept again while
// unpacking, so an archive changed since its analysis stops with an error.
// Files are created with the user's umask; nothing of the archive's modes is
// kept.
bool extrait_theme(QIODevice &source, const ControleArchive &controle, const QString &dossier,
                   QString *erreur);

// One file of a theme to export: its path inside the theme and on disk.
struct FichierExporte
{
    QString nom;
    QString chemin;
};
// Writes fichier as a standard ZIP: KAVRILO.TXT at its root, then every file
// under nomTheme/, each folder above them as an entry of its own, and the
// extra folders given (empty ones a teacher keeps). Deflate at niveau (0 to 9).
bool ecrit_archive_theme(const QString &fichier, const QString &nomTheme,
                         const QList<FichierExporte> &fichiers, const QStringList &dossiers,
                         const InfosKavrilo &infos, QString *erreur, int niveau = 6);

} // namespace kav
