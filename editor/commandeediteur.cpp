#include "commandeediteur.h"

#include "apportmedia.h"
#include "exportgift.h"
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
const QString kAjouter = QStringLiteral("--ajouter");

const QString kUsage = QStringLiteral(
    "Utilisation :\n"
    "  Editeur --importer FICHIER --theme DOSSIER_DU_THEME --questionnaire NN\n"
    "  Editeur --exporter DOSSIER_DU_THEME NN FICHIER.gift\n"
    "  Editeur --ajouter FICHIER... --theme DOSSIER_DU_THEME\n");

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

int ajoute(const QStringList &a, QTextStream &sortie, QTextStream &erreurs)
{
    // --ajouter F1 F2 ... --theme DOSSIER, and nothing after.
    const qsizetype t = a.indexOf(QStringLiteral("--theme"));
    if (t < 2 || t != a.size() - 2) {
        erreurs << kUsage;
        return 2;
    }
    const QString dossier = dossier_theme(a.at(t + 1));
    if (!dossier_existe(resoudre_chemin(dossier))) {
        erreurs << QStringLiteral("Le dossier du thème %1 n'existe pas.\n")
                       .arg(QDir::toNativeSeparators(a.at(t + 1)));
        return 2;
    }
    int echecs = 0;
    for (qsizetype i = 1; i < t; ++i) {
        const QString source = a.at(i);
        const MediaApporte m = convertit_media(source);
        QString raison = m.raison;
        const QString sous = sous_dossier_media(m.genre);
        if (m.ok) {
            const QString present = nom_deja_present(dossier + sous, m.nom);
            QString erreur;
            if (!present.isEmpty())
                raison = QStringLiteral("%1 existe déjà dans %2 et n'est pas remplacé").arg(present, sous);
            else if (!ecrit_media(dossier + sous, m.nom, m.octets, &erreur))
                raison = QStringLiteral("écriture impossible : ") + erreur;
            else
                raison.clear();
        }
        if (!m.ok || !raison.isEmpty()) {
            erreurs << QDir::toNativeSeparators(source) << QStringLiteral(" : ") << raison << '\n';
            ++echecs;
            continue;
        }
        sortie << sous << '/' << m.nom << QStringLiteral(" (") << m.resume << ')';
        if (!m.remarque.isEmpty())
            sortie << QStringLiteral(" ; ") << m.remarque;
        sortie << QStringLiteral(" ← ") << QDir::toNativeSeparators(source) << '\n';
    }
    sortie.flush();
    erreurs.flush();
    return echecs == 0 ? 0 : 1;
}

} // namespace

bool est_commande_editeur(const QStringList &arguments)
{
    return !arguments.isEmpty()
           && (arguments.first() == kImporter || arguments.first() == kExporter
               || arguments.first() == kAjouter);
}

bool commande_dessine(const QStringList &arguments)
{
    return arguments.value(0) == kAjouter;
}

int execute_commande_editeur(const QStringList &arguments, QTextStream &sortie, QTextStream &erreurs)
{
    if (arguments.value(0) == kImporter)
        return importe(arguments, sortie, erreurs);
    if (arguments.value(0) == kExporter)
        return exporte(arguments, sortie, erreurs);
    if (arguments.value(0) == kAjouter)
        return ajoute(arguments, sortie, erreurs);
    erreurs << kUsage;
    return 2;
}

} // namespace kav
