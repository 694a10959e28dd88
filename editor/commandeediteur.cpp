#include "commandeediteur.h"

#include "exportgift.h"
#include "fenetreverification.h"
#include "importquestions.h"
#include "questionnaireouvert.h"

#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/lignecommande.h"
#include "core/theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace kav {

namespace {

// The editor's options. A command (an option marked as one) runs without a
// window; the others set up the window or belong to a command.
QList<OptionCommande> options_editeur()
{
    return {
        {QStringLiteral("dossier"), QStringLiteral("DOSSIER"),
         QStringLiteral("le dossier du programme (thèmes, circuits, images et sons du jeu) "
                        "pour cette fois")},
        {QStringLiteral("verifier"), QStringLiteral("DOSSIER_DU_THEME"),
         QStringLiteral("vérifie le thème comme le jeu le lira, sans fenêtre : 0 si le jeu le "
                        "propose, 1 s'il le cache"),
         {}, true},
        {QStringLiteral("strict"), QString(),
         QStringLiteral("un thème que le jeu propose affaibli donne 1 aussi"),
         {QStringLiteral("verifier")}},
        {QStringLiteral("importer"), QStringLiteral("FICHIER"),
         QStringLiteral("importe un fichier GIFT, Aiken ou CSV dans un questionnaire et "
                        "l'enregistre ; 0 si au moins une question est prise"),
         {}, true, QStringLiteral("--theme DOSSIER_DU_THEME --questionnaire NN")},
        {QStringLiteral("theme"), QStringLiteral("DOSSIER_DU_THEME"),
         QStringLiteral("le thème où importer"), {QStringLiteral("importer")}},
        {QStringLiteral("questionnaire"), QStringLiteral("NN"),
         QStringLiteral("le numéro du questionnaire, créé s'il n'existe pas"),
         {QStringLiteral("importer")}},
        {QStringLiteral("forcer"), QString(),
         QStringLiteral("accepte un numéro au-delà du prochain questionnaire libre"),
         {QStringLiteral("importer")}},
        {QStringLiteral("exporter"), QStringLiteral("DOSSIER_DU_THEME"),
         QStringLiteral("écrit le questionnaire NN du thème en GIFT dans FICHIER.gift"), {}, true,
         QStringLiteral("NN FICHIER.gift")},
    };
}

} // namespace

LigneCommande ligne_commande_editeur(const QString &programme)
{
    return LigneCommande(
        programme,
        QStringLiteral("Sans commande, ouvre la fenêtre de l'éditeur de questions de Kavrilo. "
                       "Les commandes travaillent sans fenêtre ni écran ; elles finissent par 0 "
                       "en cas de réussite, 1 en cas d'échec, 2 pour une ligne de commande "
                       "fautive.\n\n")
            + ordre_des_dossiers(),
        options_editeur());
}

namespace {

QString programme()
{
    return nom_programme(QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList(),
                         QStringLiteral("Editeur"));
}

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

int refuse_numero(const LigneCommande &ligne, const QString &texte, QTextStream &erreurs)
{
    return ligne.refuse(
        QStringLiteral("« %1 » n'est pas un numéro de questionnaire (1 à 999).").arg(texte), erreurs);
}

int refuse_arguments(const LigneCommande &ligne, QTextStream &erreurs)
{
    return ligne.refuse(QStringLiteral("Argument inattendu : « %1 ».")
                            .arg(ligne.positionnels().constFirst()),
                        erreurs);
}

int verifie(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    if (!ligne.positionnels().isEmpty())
        return refuse_arguments(ligne, erreurs);
    return verifie_en_ligne(ligne.valeur(QStringLiteral("verifier")),
                            ligne.present(QStringLiteral("strict")), sortie, erreurs);
}

int importe(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    const QString fichier = ligne.valeur(QStringLiteral("importer"));
    const QString theme = ligne.valeur(QStringLiteral("theme"));
    const QString nn = ligne.valeur(QStringLiteral("questionnaire"));
    const int n = numero(nn);
    if (!ligne.positionnels().isEmpty())
        return refuse_arguments(ligne, erreurs);
    if (fichier.isEmpty())
        return ligne.refuse(QStringLiteral("Il manque le fichier à importer."), erreurs);
    if (theme.isEmpty())
        return ligne.refuse(QStringLiteral("Il manque --theme DOSSIER_DU_THEME."), erreurs);
    if (!ligne.present(QStringLiteral("questionnaire")))
        return ligne.refuse(QStringLiteral("Il manque --questionnaire NN."), erreurs);
    if (n == 0)
        return refuse_numero(ligne, nn, erreurs);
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

int exporte(const LigneCommande &ligne, QTextStream &sortie, QTextStream &erreurs)
{
    // --exporter DOSSIER_DU_THEME NN FICHIER.gift
    const QStringList a = QStringList{ligne.valeur(QStringLiteral("exporter"))} + ligne.positionnels();
    if (a.size() < 3)
        return ligne.refuse(QStringLiteral("Il manque le numéro du questionnaire ou le fichier GIFT."),
                            erreurs);
    if (a.size() > 3)
        return refuse_arguments(ligne, erreurs);
    const int n = numero(a.at(1));
    if (n == 0)
        return refuse_numero(ligne, a.at(1), erreurs);
    const QString chemin = nom_questionnaire(dossier_theme(a.at(0)), n);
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
    if (!ecrit_octets(a.at(2), exporte_gift(lu.intitule, lu.fiches), &erreur)) {
        erreurs << QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2\n").arg(a.at(2), erreur);
        return 1;
    }
    int nombre = 0;
    for (const FicheQuestion &f : lu.fiches)
        nombre += f.question.trimmed().isEmpty() ? 0 : 1;
    sortie << QStringLiteral("%1 question(s) exportée(s) vers %2\n").arg(nombre).arg(a.at(2));
    return 0;
}

} // namespace

int execute_commande_editeur(const QStringList &arguments, QTextStream &sortie, QTextStream &erreurs)
{
    LigneCommande ligne = ligne_commande_editeur(programme());
    if (const std::optional<int> fin = ligne.analyse(QStringList{programme()} + arguments, sortie, erreurs))
        return *fin;
    const QString commande = ligne.commande();
    if (commande == QLatin1String("verifier"))
        return verifie(ligne, sortie, erreurs);
    if (commande == QLatin1String("importer"))
        return importe(ligne, sortie, erreurs);
    if (commande == QLatin1String("exporter"))
        return exporte(ligne, sortie, erreurs);
    return ligne.refuse(QStringLiteral("Aucune commande n'est donnée."), erreurs);
}

} // namespace kav
