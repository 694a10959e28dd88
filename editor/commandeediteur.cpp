/*
 * Runs the editor's three commands without a window: importing into a questionnaire, exporting one
 * as GIFT, and printing the class's results table. The first argument chooses the command.
 * execute_commande_editeur hands the arguments to importe, exporte or resultats. Each one checks
 * its own argument count and values, writes its report to sortie and writes its failures to
 * erreurs. Exit code 2 means a bad command line (kUsage is printed) or a missing theme folder.
 * Exit code 1 means a questionnaire could not be found, read, filled or written, and 0 means
 * success.
 */
#include "commandeediteur.h"

#include "exportgift.h"
#include "importquestions.h"
#include "questionnaireouvert.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/journalresultats.h"
#include "core/tableauresultats.h"
#include "core/theme.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace kav {

namespace {

// est_commande_editeur and execute_commande_editeur compare the first argument with these exactly,
// so spelling and case must match.
const QString kImporter = QStringLiteral("--importer");
const QString kExporter = QStringLiteral("--exporter");
const QString kResultats = QStringLiteral("--resultats");

// Printed to erreurs on every bad command line, always with exit code 2.
const QString kUsage = QStringLiteral(
    "Utilisation :\n"
    "  Editeur --importer FICHIER --theme DOSSIER_DU_THEME --questionnaire NN\n"
    "  Editeur --exporter DOSSIER_DU_THEME NN FICHIER.gift\n"
    "  Editeur --resultats DOSSIER_DU_THEME [NN]\n");

// A questionnaire number: 1 to 999 written in digits.
int numero(const QString &texte)
{
    // Anything that is not a whole number from 1 to 999 gives 0, which every caller takes as a
    // refusal: " 12 " gives 12, while "1000" or "abc" gives 0.
    bool ok = false;
    const int n = texte.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 999 ? n : 0;
}

QString dossier_theme(const QString &texte)
{
    // Turns the separators into forward slashes, then passes the folder through avec_separateur
    // before it is used to build paths.
    return avec_separateur(QDir::fromNativeSeparators(texte));
}

int importe(const QStringList &a, QTextStream &sortie, QTextStream &erreurs)
{
    QString fichier;
    QString theme;
    QString nn;
    // Options are read as name and value pairs, and a repeated option keeps its last value. Any
    // other name empties fichier, which then ends in the usage refusal below.
    for (int i = 0; i + 1 < a.size(); i += 2) {
        if (a.at(i) == kImporter)
            fichier = a.at(i + 1);
        else if (a.at(i) == QLatin1String("--theme"))
            theme = a.at(i + 1);
        else if (a.at(i) == QLatin1String("--questionnaire"))
            nn = a.at(i + 1);
        else
            fichier.clear();
    }
    const int n = numero(nn);
    // Exactly three pairs are accepted, in any order. A missing or extra argument is refused even
    // when the three values were found.
    if (a.size() != 6 || fichier.isEmpty() || theme.isEmpty() || n == 0) {
        erreurs << kUsage;
        return 2;
    }
    const QString dossier = dossier_theme(theme);
    if (!dossier_existe(resoudre_chemin(dossier))) {
        erreurs << QStringLiteral("Le dossier du thème %1 n'existe pas.\n")
                       .arg(QDir::toNativeSeparators(theme));
        return 2;
    }
    const QString chemin = nom_questionnaire(dossier, n);
    QuestionnaireOuvert questionnaire;
    QString intitule;
    // An existing questionnaire is loaded first, so the import adds to its questions and its title
    // is kept. If the file exists but cannot be read, this stops with 1 before anything is
    // imported.
    if (QFileInfo::exists(resoudre_chemin(chemin))) {
        if (questionnaire.charger(chemin) != QuestionnaireOuvert::Lecture::Lu) {
            erreurs << QStringLiteral("Le questionnaire %1 ne peut pas être lu.\n")
                           .arg(QDir::toNativeSeparators(chemin));
            return 1;
        }
        intitule = questionnaire.intitule();
    } else {
        // completeBaseName drops only the last suffix: "banque.v2.gift" gives the title
        // "banque.v2".
        intitule = QFileInfo(fichier).completeBaseName();
    }
    const RapportImport rapport = importe_fichier(fichier, questionnaire, dossier);
    sortie << rapport.texte();
    // When no question was taken, the report has already been printed but nothing is saved.
    if (rapport.prises.isEmpty())
        return 1;
    // Creates the folder that dossierQuestion() names inside the theme, so the theme's first
    // questionnaire can be written.
    QDir().mkpath(resoudre_chemin(dossier) + dossierQuestion());
    QString erreur;
    if (!ecrit_questionnaire(chemin, intitule, questionnaire.blocsAEnregistrer(), &erreur)) {
        erreurs << QStringLiteral("Le questionnaire %1 n'a pas pu être enregistré : %2\n")
                       .arg(QDir::toNativeSeparators(chemin), erreur);
        return 1;
    }
    sortie << QStringLiteral("Questionnaire enregistré : %1\n").arg(QDir::toNativeSeparators(chemin));
    return 0;
}

int exporte(const QStringList &a, QTextStream &sortie, QTextStream &erreurs)
{
    // Any count other than four leaves n at 0, so the single test below refuses both a bad count
    // and a bad number.
    const int n = a.size() == 4 ? numero(a.at(2)) : 0;
    if (n == 0) {
        erreurs << kUsage;
        return 2;
    }
    const QString chemin = nom_questionnaire(dossier_theme(a.at(1)), n);
    if (!QFileInfo::exists(resoudre_chemin(chemin))) {
        erreurs << QStringLiteral("Le questionnaire %1 n'existe pas.\n").arg(QDir::toNativeSeparators(chemin));
        return 1;
    }
    const LectureQuestionnaire lu = lit_questionnaire(chemin);
    if (!lu.lu) {
        erreurs << QStringLiteral("Le questionnaire %1 ne peut pas être lu.\n")
                       .arg(QDir::toNativeSeparators(chemin));
        return 1;
    }
    QString erreur;
    if (!ecrit_octets(a.at(3), exporte_gift(lu.intitule, lu.fiches), &erreur)) {
        erreurs << QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2\n").arg(a.at(3), erreur);
        return 1;
    }
    // Only questions whose text is not blank after trimming are counted in the report. The count
    // does not change what exporte_gift wrote.
    int nombre = 0;
    for (const FicheQuestion &f : lu.fiches)
        nombre += f.question.trimmed().isEmpty() ? 0 : 1;
    sortie << QStringLiteral("%1 question(s) exportée(s) vers %2\n").arg(nombre).arg(a.at(3));
    return 0;
}

int resultats(const QStringList &a, QTextStream &sortie, QTextStream &erreurs)
{
    const int n = a.size() == 3 ? numero(a.at(2)) : 0;
    // With two arguments n stays 0, which stands for every questionnaire of the theme. A third
    // argument must be a valid number.
    if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && n == 0)) {
        erreurs << kUsage;
        return 2;
    }
    const QString dossier = dossier_theme(a.at(1));
    if (!dossier_existe(resoudre_chemin(dossier))) {
        erreurs << QStringLiteral("Le dossier du thème %1 n'existe pas.\n")
                       .arg(QDir::toNativeSeparators(a.at(1)));
        return 2;
    }
    // The record is filtered by the name of the theme folder, taken from the resolved path.
    const QString theme = QDir(resoudre_chemin(dossier)).dirName();
    const QString journal = dossier_resultats_courant();
    const QList<LigneTableau> tableau =
        tableau_resultats(lit_journaux(journal), theme, n, PeriodeResultats::Tout, QDate::currentDate());
    // The questionnaire number is shown with two digits: 3 gives "questionnaire 03".
    sortie << QStringLiteral("Résultats de la classe, thème %1, %2, depuis le début (%3) :\n")
                  .arg(theme,
                       n > 0 ? QStringLiteral("questionnaire %1").arg(n, 2, 10, QLatin1Char('0'))
                             : QStringLiteral("tous les questionnaires"),
                       QDir::toNativeSeparators(journal))
           << texte_tableau(tableau);
    return 0;
}

} // namespace

bool est_commande_editeur(const QStringList &arguments)
{
    return !arguments.isEmpty()
           && (arguments.first() == kImporter || arguments.first() == kExporter
               || arguments.first() == kResultats);
}

int execute_commande_editeur(const QStringList &arguments, QTextStream &sortie, QTextStream &erreurs)
{
    // With no arguments, value(0) gives an empty string, which matches no command and ends in the
    // usage with 2.
    if (arguments.value(0) == kImporter)
        return importe(arguments, sortie, erreurs);
    if (arguments.value(0) == kExporter)
        return exporte(arguments, sortie, erreurs);
    if (arguments.value(0) == kResultats)
        return resultats(arguments, sortie, erreurs);
    erreurs << kUsage;
    return 2;
}

} // namespace kav
