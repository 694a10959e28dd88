#pragma once

#include "journalresultats.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace kav {

// What the class got wrong, read back from the record: one row per
// question asked, hardest first.

enum class PeriodeResultats { Semaine, Mois, Tout };

struct LigneTableau
{
    int questionnaire = 0;
    QString titre;           // the questionnaire's title, as last recorded
    int question = 0;
    QString texte;           // the question's text, as last recorded
    int posee = 0;           // times asked
    int justes = 0;          // right at the first click
    QString fausseFrequente; // the wrong answer clicked most often
    int fausseFois = 0;
    double secondesMoyennes = -1; // to the first click; negative when unknown

    // The share right at the first click, 0 to 1.
    double part() const { return posee > 0 ? double(justes) / posee : 0.0; }
};

// The lines of one record file. The header, when there is one, says which
// column is which; a line that cannot be read (cut short, a date or a
// number that is not one) is left out. Any bytes are read.
QList<LigneResultat> lit_journal(const QByteArray &octets);
// Every "*.csv" file of the folder (letter case ignored), merged: each
// computer's "AAAA-MM-POSTE.csv" and the older "AAAA-MM.csv" that all
// computers shared. A file past
// kOctetsJournal is read up to that size only.
constexpr qint64 kOctetsJournal = 64 * 1024 * 1024;
QList<LigneResultat> lit_journaux(const QString &dossier);

// The first day of the period that ends today: Monday of this week, the
// first of this month, or no limit (an invalid date).
QDate debut_periode(PeriodeResultats periode, const QDate &aujourdhui);

// The rows for one theme (its folder name, letter case ignored), for one
// questionnaire (0: all) and one period. Sorted by the share right at the
// first click, lowest first; then the most asked; then by number.
QList<LigneTableau> tableau_resultats(const QList<LigneResultat> &lignes, const QString &theme,
                                      int questionnaire, PeriodeResultats periode,
                                      const QDate &aujourdhui);

// The same rows as text for a terminal, and as CSV (UTF-8, ';').
QString texte_tableau(const QList<LigneTableau> &tableau);
QByteArray csv_tableau(const QList<LigneTableau> &tableau);

// "73 %", "8,4 s": the way the rows show a share and a time.
QString texte_part(double part);
QString texte_secondes(double secondes);

} // namespace kav
