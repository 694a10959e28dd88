#pragma once

#include "core/theme.h"
#include "core/verification.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kav {

class QuestionnaireOuvert;

// Question banks kept by teachers in the formats of school platforms: GIFT
// (as Moodle reads it), Aiken, and spreadsheet lists saved as CSV or with
// tabs. Reading turns a file into drafts; mapping turns each draft into a
// question block or a reason why it cannot be one; placing fills the free
// slots of the open questionnaire. Nothing here touches a window or a disk
// file other than the one read.

enum class FormatImport { Gift, Aiken, Csv, Moodle, Inconnu };

// A file that a bank carries inside itself (Moodle XML writes pictures and
// sounds into the question, base64-encoded), with where it stands.
struct FichierJoint
{
    // Question: the question's text; Explication: the general feedback;
    // Aide: the first hint; Autre: anywhere else (answers, other feedback).
    enum class Zone { Question, Explication, Aide, Autre };
    Zone zone = Zone::Autre;
    QString ou;          // where it stands, in French, for the report
    QString nom;         // its own name in the bank
    QByteArray octets;   // decoded
};

// A question as the file states it, before it is fitted into a block.
struct BrouillonQuestion
{
    enum class Genre {
        Choix,         // right and wrong answers to choose from
        Description,   // a text with no answer part
        Ouverte,       // an essay: an empty answer part
        Numerique,     // a number to type
        ReponseCourte, // only right answers, to type
        Appariement,   // pairs to match
        Illisible,     // the answer part cannot be understood
        NonPris        // a kind of question the game cannot ask (motif says which)
    };

    int ligne = 0; // line of the file where the question starts, from 1
    Genre genre = Genre::Choix;
    QString question;       // one line
    QStringList justes;     // wholly right answers, in the file's order
    QStringList fausses;    // wrong answers, in the file's order
    int partielles = 0;     // answers worth part of the points, left out
    QString retourGeneral;  // feedback of the whole question
    bool vraiFaux = false;  // a true/false question
    // The feedback given with an answer, in the file's order (CR LF ended
    // lines). For true/false, the one shown after the wrong answer and the
    // one shown after the right answer.
    struct Retour
    {
        enum class Sorte { Juste, Partielle, Fausse };
        Sorte sorte = Sorte::Fausse;
        QString reponse; // the answer's text
        QString texte;
    };
    QList<Retour> retours;
    // Cells of a list past its last column (the explanation), which no field
    // of the block holds.
    QStringList horsColonnes;
    QString motif;          // why an Illisible draft cannot be read
    // Help and explanation texts (CR LF ended lines) and media names that the
    // file gives directly: CSV columns, or the comments our export writes.
    FicheQuestion complements;
    // The category the bank files the question under ("Géographie / Europe"),
    // empty when none.
    QString categorie;
    // Files carried in the bank, in the order each zone's text refers to
    // them, those it does not refer to last.
    QList<FichierJoint> joints;
    // What the file says of pictures and sounds that cannot be used (a name
    // with no file in the bank...), for the report.
    QStringList notesMedias;
    // Feedback that has no field in a block, ready for the report.
    QStringList autresRetours;
};

// The first row of a list, when most of its cells name columns ("Question",
// "Bonne réponse", "Fausse 1"...): it is then no question.
struct EnteteCsv
{
    int ligne = 0; // 0 when the first row is a question
    QStringList cellules;
};

struct LectureImport
{
    FormatImport format = FormatImport::Inconnu;
    QString encodage; // "UTF-8", "UTF-16" or "Windows-1252"
    QList<BrouillonQuestion> brouillons;
    QString erreur; // why nothing could be read, in French
    EnteteCsv entete;
};

// The text of any bytes: UTF-8 with or without its BOM, UTF-16 with its BOM,
// otherwise Windows-1252. Line ends become LF whatever they were.
QString decode_texte_importe(const QByteArray &octets, QString *encodage = nullptr);

// The format from the content; the file name's extension only settles a
// content that two formats could read.
FormatImport detecte_format(const QString &texte, const QString &nomFichier);

QList<BrouillonQuestion> lit_gift(const QString &texte);
QList<BrouillonQuestion> lit_aiken(const QString &texte);
QList<BrouillonQuestion> lit_csv(const QString &texte, EnteteCsv *entete = nullptr);

// Decodes, detects and reads.
LectureImport lit_import(const QByteArray &octets, const QString &nomFichier);

// Moodle XML ("Exporter des questions" of Moodle, from the 1.9 format on):
// the drafts with their category and their carried files. A file that is not
// well-formed XML, declares a DTD or entities, carries a file that is not
// base64, or is larger than kTailleMaxMoodle gives only an error.
LectureImport lit_moodle(const QByteArray &octets);
// Whether bytes are XML (what a Moodle bank is) rather than a text format.
bool ressemble_xml(const QByteArray &debut);
constexpr qint64 kTailleMaxMoodle = 200ll * 1024 * 1024;

// One draft fitted into a block: taken (perhaps shortened, with the reasons)
// or left out with the reason, in plain French. The game shows the
// explanation after a wrong answer, so it is taken, in this order, from the
// general feedback; for true/false, the wrong answer's feedback; for a choice
// whose wrong answers all carry the same feedback, that feedback; otherwise
// there is none. Every other feedback is listed as finding no place.
struct QuestionAdaptee
{
    bool prise = false;
    FicheQuestion fiche;
    QStringList raccourcie; // what was left out of a question that is taken
    QString raison;         // why a question is left out
    int nbReponses = 0;     // answers the block holds, the right one included
    // Feedback that found no place in the block, each with its answer, for
    // the teacher to paste where it belongs.
    QStringList retoursSansPlace;
};
QuestionAdaptee adapte(const BrouillonQuestion &brouillon);

// Brings the files a draft carries into the block being placed (its picture,
// sound, help's and explanation's), adding lines for the report.
class PlaceurMedias
{
public:
    virtual ~PlaceurMedias() = default;
    virtual void place(const BrouillonQuestion &brouillon, FicheQuestion &fiche, QStringList &notes) = 0;
};

struct RapportImport
{
    struct Entree
    {
        int questionnaire = 0; // its number, when the import fills several
        int ligne = 0;
        QString debut; // the start of the question, to recognise it
        int place = 0; // slot taken, from 1; 0 when left out
        QStringList raccourcie;
        QString raison;
        int nbReponses = 0;
        QStringList medias; // pictures and sounds named but not usable
        QStringList marqueurs; // texts that begin like a marker of the file
        QStringList retoursSansPlace;
    };

    QString nomFichier;
    FormatImport format = FormatImport::Inconnu;
    QString encodage;
    QString erreur;
    EnteteCsv entete; // the row of a list taken as its header
    // One line for each questionnaire an import by category filled.
    QStringList questionnaires;
    // The pictures and sounds the import stored in the theme.
    QStringList mediasEcrits;
    QList<Entree> prises;
    QList<Entree> laissees;
    // What the game will do with the theme once the questionnaire is saved:
    // the report ends with these lines (lignes_verification_import).
    QStringList verification;

    // The report as the teacher reads it.
    QString texte() const;
};

// Reads the bytes and places every usable question into the first free slots
// of the questionnaire, up to its 200 slots. Nothing is saved. With the
// theme's folder, the pictures and sounds a question names (our export
// carries them) are looked for there, and those missing, unreadable or
// unplayable are listed.
RapportImport importe_questions(const QByteArray &octets, const QString &nomFichier,
                                QuestionnaireOuvert &questionnaire,
                                const QString &dossierTheme = QString());
// The same from what was read; the carried files go through medias, when
// given.
RapportImport importe_lecture(const LectureImport &lecture, const QString &nomFichier,
                              QuestionnaireOuvert &questionnaire, const QString &dossierTheme = QString(),
                              PlaceurMedias *medias = nullptr);
// Reads a file on disk: an error when it cannot be read or is far too big to
// be a question bank (a Moodle bank, which carries its pictures and sounds,
// may be larger than the text formats).
LectureImport lit_fichier_import(const QString &chemin);

// The same from a file on disk; a file that cannot be read, or is far too big
// to be a question bank, gives a report with only its error.
RapportImport importe_fichier(const QString &chemin, QuestionnaireOuvert &questionnaire,
                              const QString &dossierTheme = QString());

// What is wrong with the pictures and sounds a block names, for a theme
// folder: one line each, in plain French; none when all can be used.
QStringList medias_inutilisables(const FicheQuestion &fiche, const QString &dossierTheme);

QString nom_format(FormatImport format);

// The theme check as an import report ends with it: a title, whether the game
// offers the theme, and each reason of the check. enregistre: the
// questionnaire is already saved (the command), or will be (the window).
QStringList lignes_verification_import(const VerificationTheme &verification, bool enregistre);

// The game reads questions 1 to this of a questionnaire, never those after.
constexpr int kQuestionsLuesParLeJeu = 99;

} // namespace kav
