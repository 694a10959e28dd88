#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kav {

class Hasard;

// The three lines of a theme's "DESCR.TXT".
struct Descripteur
{
    QString description;
    QString auteur;
    int explications = 0; // 1: explanation after a right answer too
    // The theme asks the game to read questions aloud by default. Stored as
    // a fourth line that readers of three lines never look at, and written
    // only when set, so other descriptors keep their three lines.
    bool lectureVoix = false;
    // The languages the questions (with their help and explanation) and the
    // answers are written in, as codes of langues.h, so that each is read
    // aloud by a voice of its language. Each is a line after the others,
    // written only when it is not French.
    QString langueQuestions = QStringLiteral("fr");
    QString langueReponses = QStringLiteral("fr");
};

// The fourth descriptor line that asks for reading aloud.
inline QString ligneLectureVoix() { return QStringLiteral("LECTURE A VOIX HAUTE"); }
// The descriptor lines that name a language: the key, "=", then the code.
inline QString cleLangueQuestions() { return QStringLiteral("LANGUE DES QUESTIONS"); }
inline QString cleLangueReponses() { return QStringLiteral("LANGUE DES REPONSES"); }

// One question block. Media fields hold bare file names in the editor's
// reading and full paths in the game's fetch. Help and explanation texts end
// every line, the last one included, with CR LF.
struct FicheQuestion
{
    QString question;
    std::array<QString, 5> reponses; // reponses[0] is the right answer
    QString image;
    QString son;
    QString texteAide;
    QString imageAide;
    QString sonAide;
    QString texteExplication;
    QString imageExplication;
    QString sonExplication;

    bool operator==(const FicheQuestion &autre) const;
    bool operator!=(const FicheQuestion &autre) const { return !(*this == autre); }
};

struct Questionnaire
{
    int nombre = 0;
    QString intitule;
    QList<FicheQuestion> fiches;
};

// Folder names inside a theme.
inline QString dossierQuestion() { return QStringLiteral("QUESTION/"); }
inline QString dossierImages() { return QStringLiteral("IMAGES/"); }
inline QString dossierSon() { return QStringLiteral("SON/"); }

// A media name read from a questionnaire is used only when it is a bare file
// name: no separator, no drive, not "." or "..". Anything else could reach
// outside the theme's folders and counts as a missing file.
bool nom_media_sur(const QString &nom);

// The full path of a media file of a theme (sous: "IMAGES/" or "SON/"), found
// whatever its case; "" when the name is blank or unsafe.
QString chemin_media(const QString &dossierTheme, const QString &sous, const QString &nom);

// dossierTheme + "QUESTION/SERIE_" + n with at least two digits + ".TXT".
QString nom_questionnaire(const QString &dossierTheme, int n);

// The descriptor; nothing when "DESCR.TXT" is missing. Missing lines read as
// empty, the third line by its leading number.
std::optional<Descripteur> lit_descripteur(const QString &dossierTheme);
// The same from the file's bytes: any bytes give a descriptor (an empty file,
// three empty lines; a third line without a leading number, 0). Past the
// third line only the lines above count, in any order; any other line is
// left unread, and an unknown language reads as French.
Descripteur descripteur_depuis_octets(const QByteArray &octets);
bool ecrit_descripteur(const QString &dossierTheme, const Descripteur &d,
                       QString *erreur = nullptr);

// The themes of a themes folder: each sub-folder that holds a "DESCR.TXT"
// (any case), with its path ending in '/' and its descriptor, in the order of
// the folder names (case ignored). Other sub-folders, such as "ARC_BMP" and
// "ARC_WAV", are not themes. None when the folder is missing.
struct ThemeTrouve
{
    QString dossier;
    Descripteur descripteur;
};
QList<ThemeTrouve> liste_themes(const QString &dossierThemes);

// Count (leading number of line 1) and title (line 2) of a questionnaire.
struct Entete
{
    bool lu = false;
    int nombre = 0;
    QString intitule;
};
Entete lit_entete(const QString &fichier);
// The same from the file's bytes (lu is then true): missing lines read as
// empty, a count line without a leading number as 0.
Entete entete_depuis_octets(const QByteArray &octets);

// The subject picture of a questionnaire: what the game shows with a question
// that names no picture of its own, the title's first eight characters in
// capitals with ".BMP" ("Le Nil" gives "LE NIL.BMP").
QString nom_image_sujet(const QString &intitule);

bool ecrit_nouveau_questionnaire(const QString &fichier, const QString &titre,
                                 QString *erreur = nullptr);

// The editor keeps at most this many questions in a questionnaire.
constexpr int kFichesMax = 200;

// The editor's reading: every block to the end of the file. Answers are taken
// as the five lines after the question whatever they hold. Damaged files give:
// a missing file, lu false; an empty file, lu true with an empty title and no
// block; a file that ends inside a block, that last block as far as it goes
// (missing answers empty); a count line that disagrees with the blocks, the
// blocks present (the count is not read); more than kFichesMax blocks, all of
// them, the caller deciding what to keep; bytes that are not text, read as
// Windows-1252 characters like any other.
struct LectureQuestionnaire
{
    bool lu = false;
    QString intitule;
    QList<FicheQuestion> fiches;
};
LectureQuestionnaire lit_questionnaire(const QString &fichier);
// The same from the file's bytes (lu is then true). Work and memory grow with
// the number of lines, never with a number written in the file.
LectureQuestionnaire questionnaire_depuis_octets(const QByteArray &octets);
// The same from lines already cut, which may hold any character.
LectureQuestionnaire questionnaire_depuis_lignes(const QStringList &lignes);

// The lines of one block as the editor writes it. A help or explanation line
// beginning with "@" or "#", and an answer beginning with "@", "#", "&", "*"
// or "----", are written with a backslash before them, which both readers
// take off, so that they read back as typed instead of as markers.
QStringList lignes_fiche(const FicheQuestion &fiche);

// The texts of a block that begin like a marker of the format and that the
// writer so protects, each named in plain French for a warning (an older
// version of the game would still read them as markers). None for most.
QStringList textes_comme_marqueurs(const FicheQuestion &fiche);
// Whether a help or explanation text holds a line beginning with "@" or "#".
bool texte_commence_comme_marqueur(const QString &texte);

// The lines of the editor's save: count of three digits, title trimmed, the
// blocks.
QStringList lignes_questionnaire(const QString &intitule, const QList<FicheQuestion> &fiches);
// The editor's save: those lines written whole.
bool ecrit_questionnaire(const QString &fichier, const QString &intitule,
                         const QList<FicheQuestion> &fiches, QString *erreur = nullptr);

// Adds one block at the end; the count line is left as it was. A block whose
// question is blank is refused (false, with the reason) and nothing written;
// like every writer of text files, it refuses a block that Windows-1252
// cannot hold.
bool ajoute_fiche(const QString &fichier, const FicheQuestion &fiche,
                  QString *erreur = nullptr);

// The game's listing of questionnaires 01 to 10. The order of a damaged count
// line holds only the numbers 01 to 99 (none for a count of 0 or less).
struct EntreeJeu
{
    QString titre;  // two digits + title, or empty when the file is missing
    QString ordre;  // shuffled question order, liste_melangee(count, 1)
    int nombre = 0; // count line
};
struct ListeJeu
{
    std::array<EntreeJeu, 10> entrees; // index 0 is questionnaire 01
    int presents = 0;                  // files present among 01 to 10
};
ListeJeu liste_questionnaires_jeu(const QString &dossierTheme, Hasard &hasard);

// Whether the game offers a theme: nothing in verifie_theme (verification.h)
// hides it. The descriptor exists, questionnaire 01 exists, those present
// among 01 to 10 have unbroken numbers and can be read, and each has a count
// from 1 to 99 with at least that many blocks closed by "-----".
bool theme_jouable(const QString &dossierTheme);

// The game's reading of every block of a questionnaire, media kept as the
// names written: what the game would ask, block by block. A block is closed
// when a "----" line ends it; only the last one can instead run into the end
// of the file. A missing or unreadable file, lu false.
struct BlocJeu
{
    FicheQuestion fiche;
    int nbReponses = 0;
    bool ferme = false;
};
struct LectureJeu
{
    bool lu = false;
    QString ligneNombre; // line 1 as written
    int nombre = 0;      // its leading number
    QString intitule;
    QList<BlocJeu> blocs;
};
LectureJeu lit_blocs_jeu(const QString &fichier);
// The same from the file's bytes (lu is then true). Any bytes are read: work
// and memory grow with the number of lines, never with the count line.
LectureJeu blocs_jeu_depuis_octets(const QByteArray &octets);

// The game's fetch of question k (from 1): media as full paths, the default
// subject picture when the block has no picture line, and the number of
// answers read (at most 5). An unsafe media name gives an empty path (no
// picture, no sound). A k past the last block gives the last block (k below 1
// gives block 1); a file with no block, an empty fiche with no answer; a
// missing file, lu false. A block cut by the end of the file ends at the line
// before the last one, which is not interpreted.
struct QuestionJeu
{
    bool lu = false;
    FicheQuestion fiche;
    int nbReponses = 0;
};
QuestionJeu lit_question_jeu(const QString &fichier, int k, const QString &dossierTheme);

// The game's reading of block k from the file's bytes, before any media is
// looked for: the media fields hold the names as written after their prefix
// (unchecked; the path form resolves them), and no default picture is set.
// The same rules as above for k out of range, an empty file and a block cut by
// the end of the file. Work and memory grow with the file's size, whatever k.
struct QuestionJeuBrute
{
    FicheQuestion fiche;
    int nbReponses = 0;
    bool ligneImage = false; // the block has an "@" line, even a blank one
    QString intitule;        // line 2 of the file, for the default picture
};
QuestionJeuBrute question_jeu_depuis_octets(const QByteArray &octets, int k);

} // namespace kav
