#include "commandeediteur.h"

#include "exportgift.h"
#include "exporttheme.h"
#include "fenetreverification.h"
#include "importquestions.h"
#include "questionnaireouvert.h"

#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/importtheme.h"
#include "core/fichiers.h"
#include "core/theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace kav {

namespace {

const QString kImporter = QStringLiteral("--importer");
const QString kExporter = QStringLiteral("--exporter");
const QString kExporterTheme = QStringLiteral("--exporter-theme");
const QString kImporterTheme = QStringLiteral("--importer-theme");
const QString kFenetre = QStringLiteral("--fenetre");

const QString kUsage = QStringLiteral(
    "Utilisation :\n"
    "  Editeur --importer FICHIER --theme DOSSIER_DU_THEME --questionnaire NN\n"
    "  Editeur --exporter DOSSIER_DU_THEME NN FICHIER.gift\n"
    "  Editeur --exporter-theme DOSSIER_DU_THEME FICHIER.kavrilo [--tout]\n"
    "  Editeur --importer-theme FICHIER [--nom NOM] [--dossier DOSSIER]\n");

// A questionnaire number: 1 to 999 written in digits.
int numero(const QString &texte)
{
    bool ok = false;
    const int n = texte.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 999 ? n : 0;
}

QString dossier_theme(const QString &texte)
{
    return avec_separateur(QDir::fromNativeSeparators(texte));
}

int importe(const QStringList &a, QTextStream &sortie, QTextStream &erreurs)
{
    QString fichier;
    QString theme;
    QString nn;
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
    if (QFileInfo::exists(resoudre_chemin(chemin))) {
        if (questionnaire.charger(chemin) != QuestionnaireOuvert::Lecture::Lu) {
            erreurs << QStringLiteral("Le questionnaire %1 ne peut pas être lu.\n")
                           .arg(QDir::toNativeSeparators(chemin));
            return 1;
        }
        intitule = questionnaire.intitule();
    } else {
        intitule = QFileInfo(fichier).completeBaseName();
    }
    const RapportImport rapport = importe_fichier(fichier, questionnaire, dossier);
    sortie << rapport.texte();
    if (rapport.prises.isEmpty())
        return 1;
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
    int nombre = 0;
    for (const FicheQuestion &f : lu.fiches)
        nombre += f.question.trimmed().isEmpty() ? 0 : 1;
    sortie << QStringLiteral("%1 question(s) exportée(s) vers %2\n").arg(nombre).arg(a.at(3));
    return 0;
}

int exporteTheme(const QStringList &a, QTextStream &sortie, QTextStream &erreurs)
{
    QStringList positions;
    bool tout = false;
    for (int i = 1; i < a.size(); ++i) {
        if (a.at(i) == QLatin1String("--tout"))
            tout = true;
        else if (a.at(i).startsWith(QLatin1String("--")))
            positions.append(QString()); // an unknown option spoils the count
        else
            positions.append(a.at(i));
    }
    if (positions.size() != 2 || positions.contains(QString())) {
        erreurs << kUsage;
        return 2;
    }
    QString erreur;
    int nombre = 0;
    if (!exporte_theme(dossier_theme(positions.at(0)), positions.at(1), tout, &erreur, &nombre)) {
        erreurs << QStringLiteral("Le thème n'a pas été exporté : %1\n").arg(erreur);
        return 1;
    }
    sortie << QStringLiteral("%1 fichier(s) du thème exporté(s) vers %2\n").arg(nombre).arg(positions.at(1));
    return 0;
}

// The value given after an option, as "--option VALEUR" or "--option=VALEUR";
// *present tells whether the option was given.
QString valeurOption(const QStringList &a, const QString &option, bool *present)
{
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i) == option) {
            *present = true;
            return a.value(i + 1);
        }
        if (a.at(i).startsWith(option + QLatin1Char('='))) {
            *present = true;
            return a.at(i).mid(option.size() + 1);
        }
    }
    return QString();
}

int importeTheme(const QStringList &a, QTextStream &sortie, QTextStream &erreurs)
{
    bool avecFichier = false;
    bool avecNom = false;
    bool avecDossier = false;
    const QString fichier = valeurOption(a, kImporterTheme, &avecFichier);
    const QString nom = valeurOption(a, QStringLiteral("--nom"), &avecNom);
    const QString dossier = valeurOption(a, QStringLiteral("--dossier"), &avecDossier);
    int attendus = 2 + (avecNom ? 2 : 0) + (avecDossier ? 2 : 0);
    for (const QString &x : a)
        attendus -= x.contains(QLatin1Char('=')) && x.startsWith(QLatin1String("--")) ? 1 : 0;
    if (fichier.isEmpty() || (avecNom && nom.isEmpty()) || (avecDossier && dossier.isEmpty())
        || a.size() != attendus) {
        erreurs << kUsage;
        return 2;
    }
    QString programme = dossier;
    if (programme.isEmpty()) {
        const QString executables = dossier_executables().isEmpty() ? QCoreApplication::applicationDirPath()
                                                                    : dossier_executables();
        programme = choisit_dossier(environnement_courant(executables, QStringList{QString()} + a)).dossier;
    }
    const QString themes = dans_dossier(avec_separateur(QDir::fromNativeSeparators(programme)), QStringLiteral("themes/"));
    const BilanImport bilan =
        importe_theme(fichier, themes, nom, avecNom ? SiThemeExiste::Refuser : SiThemeExiste::NouveauNom);
    if (!bilan.fait) {
        erreurs << bilan.erreur << '\n';
        return 1;
    }
    sortie << QStringLiteral("Thème importé : %1 (%2)\n").arg(bilan.nom, QDir::toNativeSeparators(bilan.dossierTheme));
    for (const QString &ligne : verifie_theme_editeur(bilan.dossierTheme).lignes())
        sortie << ligne << '\n';
    return 0;
}

} // namespace

bool est_commande_editeur(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return false;
    if (arguments.first() == kImporter || arguments.first() == kExporter || arguments.first() == kExporterTheme)
        return true;
    bool present = false;
    valeurOption(arguments, kImporterTheme, &present);
    return present && !arguments.contains(kFenetre);
}

QString theme_a_importer_en_fenetre(const QStringList &arguments)
{
    bool present = false;
    const QString fichier = valeurOption(arguments, kImporterTheme, &present);
    // Started from the desktop's menu, with no file, the option comes alone.
    if (!arguments.contains(kFenetre) || fichier.startsWith(QLatin1String("--")))
        return QString();
    return fichier;
}

int execute_commande_editeur(const QStringList &arguments, QTextStream &sortie, QTextStream &erreurs)
{
    if (arguments.value(0) == kImporter)
        return importe(arguments, sortie, erreurs);
    if (arguments.value(0) == kExporter)
        return exporte(arguments, sortie, erreurs);
    if (arguments.value(0) == kExporterTheme)
        return exporteTheme(arguments, sortie, erreurs);
    bool present = false;
    valeurOption(arguments, kImporterTheme, &present);
    if (present)
        return importeTheme(arguments, sortie, erreurs);
    erreurs << kUsage;
    return 2;
}

} // namespace kav
