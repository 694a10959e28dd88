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

// The class record: one CSV file a month, "AAAA-MM.csv", in UTF-8 with a
// byte order mark and a header line, fields separated by ';' (what a
// spreadsheet set to French opens directly). Each answer is one line
// appended with a single write, so two games writing to a shared folder
// never mix their lines, and a failure loses that line only.
class JournalResultats
{
public:
    // dossier: the folder of the monthly files (created when needed).
    explicit JournalResultats(const QString &dossier);

    const QString &dossier() const { return mDossier; }

    // "2026-05.csv" for any day of May 2026.
    static QString nom_fichier(const QDate &jour);
    // The byte order mark and the header line, CR LF ended.
    static QByteArray entete();
    static QStringList colonnes();
    // One record line, CR LF ended; fields quoted when they hold ';', '"'
    // or a line break.
    static QByteArray ligne_csv(const LigneResultat &ligne);

    // Appends the line to the file of its month. False, with the reason in
    // *erreur, when the folder or the file cannot be written.
    bool note(const LigneResultat &ligne, QString *erreur = nullptr) const;

private:
    QString mDossier;
};

// Where the record lies: the folder named by a "resultats = DOSSIER" line
// of the configuration file, else "resultats/" in donneesLocales. Ends '/'.
QString dossier_resultats(const QString &configuration, const QString &donneesLocales);
// The same for this user: /etc/kavrilo.conf, else the local data folder
// of the "kavrilo" application (~/.local/share/kavrilo/resultats/), the
// same for the game and the editor.
QString dossier_resultats_courant();

// One field of the record's CSV: as it is, or in quotes (doubled inside) when
// it holds a ";", a quote or a line break.
QString champ_csv(const QString &texte);

} // namespace kav
