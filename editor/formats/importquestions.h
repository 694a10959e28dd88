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

enum class FormatImport { Gift, Aiken, Csv, Inconnu };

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
        Illisible      // the answer part cannot be understood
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

struct RapportImport
{
    struct Entree
    {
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
