#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kav {

// What a theme archive may hold before anything of it is written. An archive
// comes from anyone: every entry is judged by its name, its kind and its
// sizes, and each refusal is a reason in plain French for the teacher.

enum class TypeEntree { Fichier, Dossier, Lien, Special };

// One entry as the archive describes it.
struct EntreeArchive
{
    QString nom; // decoded, parts separated by '/'; a folder may end with '/'
    TypeEntree type = TypeEntree::Fichier;
    qint64 taille = 0;            // unpacked bytes (the larger of declared and read)
    qint64 tailleCompressee = -1; // packed bytes, -1 when unknown
    bool chiffree = false;
};

// The limits past which an archive is taken for a bomb.
struct LimitesArchive
{
    static constexpr int entrees = 20000;
    static constexpr qint64 taille = qint64(2) * 1024 * 1024 * 1024;
    static constexpr int rapport = 200;
    // Below this unpacked size an entry is never judged by its ratio: a blank
    // picture of a few megabytes packs far better than 200:1 and is harmless.
    static constexpr qint64 seuilRapport = qint64(16) * 1024 * 1024;
    // What the check keeps in memory of the questionnaires, all together.
    static constexpr qint64 textes = qint64(64) * 1024 * 1024;
};

// The file at the archive's root that says what it holds.
inline QString nomFichierKavrilo() { return QStringLiteral("KAVRILO.TXT"); }

// Whether an entry's ratio makes it a bomb.
bool rapport_excessif(qint64 taille, qint64 tailleCompressee);

// The reason a name is refused (absolute, "..", drive, backslash, control
// character, outside Windows-1252), empty when it is fine. The name may end
// with '/' (a folder).
QString raison_nom(const QString &nom);

// The one check of a theme's folder name, for the creation window and the
// import alike: a sentence in plain French, empty when the name is fine. The
// name is judged trimmed. Refused: "." and "..", separators, a drive, the
// characters Windows forbids in a name, a final dot, a leading dot (a hidden
// folder), characters Windows-1252 cannot write, and the names of the media
// check's archive folders "ARC_BMP" and "ARC_WAV" (any case).
QString refus_nom_theme(const QString &nom);

// A folder name for a theme as an archive or a command gives it: one part,
// fine for raison_nom, without leading or trailing spaces, and fine for
// refus_nom_theme. Empty when it is fine; otherwise a reason to follow
// "ne convient pas : ".
QString raison_nom_theme(const QString &nom);

// Whether a path inside a theme names a questionnaire the game reads:
// "QUESTION/SERIE_" + digits + ".TXT", any case.
bool est_questionnaire(const QString &cheminDansTheme);
// The reason the game's reader cannot take a questionnaire's bytes (not a text
// file, no count line), empty when it can.
QString raison_questionnaire(const QString &nom, const QByteArray &octets);

struct ControleArchive
{
    QStringList refus;  // every reason, in the order of the entries
    QString nomTheme;   // the theme's folder name
    QString prefixe;    // the folder that holds the theme in the archive ("" or "NOM/")
    QStringList fichiers; // paths of the files inside the theme, in archive order
    QStringList dossiers; // paths of the folders inside the theme
    qint64 taille = 0;    // unpacked bytes of the whole theme

    bool accepte() const { return refus.isEmpty(); }
    // The reasons, at most a few, in one text.
    QString texte() const;
};

// Judges the entries. nomSansDossier is the theme's name when the archive
// holds the theme's files at its root (KAVRILO.TXT's name, or the archive
// file's). KAVRILO.TXT at the root is never part of the theme, nor is an
// editor's lock file kept in the archive (it would say that a questionnaire
// is open here).
ControleArchive controle_entrees(const QList<EntreeArchive> &entrees, const QString &nomSansDossier);

// KAVRILO.TXT: Windows-1252 tag lines ended by CR LF.
struct InfosKavrilo
{
    int format = 0;
    QString theme;
    QString date;
    QString programme;
};
constexpr int kFormatKavrilo = 1;
QByteArray texte_kavrilo(const InfosKavrilo &infos);
InfosKavrilo lit_infos_kavrilo(const QByteArray &octets);

} // namespace kav
