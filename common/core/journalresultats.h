#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kav {

// One answered question as the class record keeps it. No pupil is named:
// the players are the game's colours.
struct LigneResultat
{
    QDateTime quand;
    QString theme;         // the theme's folder name
    int questionnaire = 0; // 1 to 10
    QString titre;         // the questionnaire's title
    int question = 0;
    QString texte;         // the question's text
    int joueur = 1;        // 1 red, 2 blue
    int mise = 1;
    bool juste = false;    // right at the first click
    int clicsFaux = 0;
    double secondes = -1;  // to the first click; negative when unknown
    bool aide = false;
    QString reponseFausse; // the text of the wrong answer clicked, if any

    bool operator==(const LigneResultat &autre) const;
    bool operator!=(const LigneResultat &autre) const { return !(*this == autre); }
};

// The class record: one CSV file a month and a computer,
// "AAAA-MM-POSTE.csv", in UTF-8 with a byte order mark and a header line,
// fields separated by ';' (what a spreadsheet set to French opens directly).
// Each computer appends only to its own file: appends from two computers to
// one file on a school's share are not atomic, while the games of one
// computer take turns on its file. Each answer is one line appended with a
// single write, and a failure loses that line only.
class JournalResultats
{
public:
    // dossier: the folder of the monthly files (created when needed); poste:
    // the computer's name in the files' names (empty: this computer's).
    explicit JournalResultats(const QString &dossier, const QString &poste = QString());

    const QString &dossier() const { return mDossier; }
    const QString &poste() const { return mPoste; }

    // "2026-05-SALLE2-PC3.csv" for any day of May 2026 on SALLE2-PC3.
    static QString nom_fichier(const QDate &jour, const QString &poste);
    // A host name as it may stand in a file name on any system: letters,
    // digits, '-' and '_' kept, anything else '_'; "poste" when none is left.
    static QString poste_sur(const QString &nom);
    // The byte order mark and the header line, CR LF ended.
    static QByteArray entete();
    static QStringList colonnes();
    // One record line, CR LF ended; fields quoted when they hold ';', '"'
    // or a line break, and texts that a spreadsheet would take for a formula
    // marked as text (see champ_csv).
    static QByteArray ligne_csv(const LigneResultat &ligne);

    // Appends the line to the file of its month. False, with the reason in
    // *erreur, when the folder or the file cannot be written.
    bool note(const LigneResultat &ligne, QString *erreur = nullptr) const;

private:
    QString mDossier;
    QString mPoste;
};

// Where the record lies: the folder named by a "resultats = DOSSIER" line
// of the configuration file, else "resultats/" in donneesLocales. Ends '/'.
QString dossier_resultats(const QString &configuration, const QString &donneesLocales);
// The same for this user: /etc/kavrilo.conf, else the local data folder
// of the "kavrilo" application (~/.local/share/kavrilo/resultats/), the
// same for the game and the editor.
QString dossier_resultats_courant();

// One text field of the record's CSV. A text that begins with "=", "+", "-",
// "@", a tab or a carriage return (after any apostrophes) is a formula to a
// spreadsheet: it gets one more apostrophe in front, which spreadsheets show
// as text and texte_de_champ_csv takes off again. Then the field is as it
// is, or in quotes (doubled inside) when it holds a ";", a quote or a line
// break.
QString champ_csv(const QString &texte);
// The text of a field read back: the apostrophe champ_csv put in front
// taken off, anything else as read.
QString texte_de_champ_csv(const QString &champ);

} // namespace kav
