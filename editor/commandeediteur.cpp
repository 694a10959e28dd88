#include "commandeediteur.h"

#include "exportgift.h"
#include "fenetreverification.h"
#include "fichiersediteur.h"
#include "importquestions.h"
#include "questionnaireouvert.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/theme.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace kav {

namespace {

const QString kImporter = QStringLiteral("--importer");
const QString kExporter = QStringLiteral("--exporter");
const QString kForcer = QStringLiteral("--forcer");

const QString kUsage = QStringLiteral(
    "Utilisation :\n"
    "  Editeur --importer FICHIER --theme DOSSIER_DU_THEME --questionnaire NN [--forcer]\n"
    "  Editeur --exporter DOSSIER_DU_THEME NN FICHIER.gift\n");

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

// The questionnaire numbers of a theme follow each other from 01: the first
// number with no file.
int prochain_libre(const QString &dossier)
{
    int n = 1;
    while (n < 999 && QFileInfo::exists(resoudre_chemin(nom_questionnaire(dossier, n))))
        ++n;
    return n;
}

QString deux_chiffres(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

int importe(QStringList a, QTextStream &sortie, QTextStream &erreurs)
{
    const bool forcer = a.removeAll(kForcer) > 0;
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
    // The game reads the questionnaires in a row from 01 and hides a theme
    // with a gap: a number past the next free one would leave one.
    const int libre = prochain_libre(dossier);
    if (n > libre && !forcer) {
        erreurs << QStringLiteral("Le questionnaire %1 laisserait un trou dans la numérotation du thème : "
                                  "le jeu ne proposerait plus ce thème. Rien n'a été importé.\n"
                                  "Le prochain numéro libre est %2 : donnez --questionnaire %2, "
                                  "ou ajoutez --forcer pour importer quand même dans le %1.\n")
                       .arg(deux_chiffres(n), deux_chiffres(libre));
        return 1;
    }
    // As the window does: a file or folder whose owner may not write is
    // left as it is, whoever runs the command (root included).
    const QString dossierQuestions = resoudre_chemin(dossier + dossierQuestion());
    if (protege_en_ecriture(chemin)) {
        erreurs << QStringLiteral("Le questionnaire %1 est protégé en écriture : rien n'a été importé.\n"
                                  "Rendez-le modifiable (droit d'écriture) puis recommencez.\n")
                       .arg(QDir::toNativeSeparators(chemin));
        return 1;
    }
    if (!QFileInfo::exists(resoudre_chemin(chemin)) && protege_en_ecriture(dossierQuestions)) {
        erreurs << QStringLiteral("Le dossier %1 est protégé en écriture : le questionnaire ne peut pas "
                                  "y être créé, rien n'a été importé.\n")
                       .arg(QDir::toNativeSeparators(QDir::cleanPath(dossierQuestions)));
        return 1;
    }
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
    RapportImport rapport = importe_fichier(fichier, questionnaire, dossier);
    if (rapport.prises.isEmpty()) {
        sortie << rapport.texte();
        return 1;
    }
    QDir().mkpath(resoudre_chemin(dossier) + dossierQuestion());
    QString erreur;
    if (!ecrit_questionnaire(chemin, intitule, questionnaire.blocsAEnregistrer(), &erreur)) {
        sortie << rapport.texte();
        erreurs << QStringLiteral("Le questionnaire %1 n'a pas pu être enregistré : %2\n")
                       .arg(QDir::toNativeSeparators(chemin), erreur);
        return 1;
    }
    // The report ends with what the game will do with the theme now.
    rapport.verification = lignes_verification_import(verifie_theme_editeur(dossier), true);
    sortie << QStringLiteral("Questionnaire enregistré : %1\n\n").arg(QDir::toNativeSeparators(chemin));
    sortie << rapport.texte();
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

} // namespace

bool est_commande_editeur(const QStringList &arguments)
{
    return !arguments.isEmpty() && (arguments.first() == kImporter || arguments.first() == kExporter);
}

int execute_commande_editeur(const QStringList &arguments, QTextStream &sortie, QTextStream &erreurs)
{
    if (arguments.value(0) == kImporter)
        return importe(arguments, sortie, erreurs);
    if (arguments.value(0) == kExporter)
        return exporte(arguments, sortie, erreurs);
    erreurs << kUsage;
    return 2;
}

} // namespace kav
