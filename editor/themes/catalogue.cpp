/*
 * Manages the theme catalogue on disk. It lists the theme folders that hold a DESCR.TXT and the
 * numbered questionnaire files of a QUESTION folder, as fixed-width lines with their paths. It
 * creates a free questionnaire at the first unused number, and creates or rewrites a theme's
 * folders and descriptor, reporting each refusal through Messages and a ResultatTheme value.
 */
#include "themes/catalogue.h"

#include "core/controlearchive.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/horscodage.h"
#include "core/messages.h"
#include "base/fichiersediteur.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

#include <algorithm>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kLargeur = 50;

// At least one character is kept, so "/" stays "/" while "themes//" becomes "themes".
QString sansSeparateur(QString chemin)
{
    while (chemin.size() > 1 && (chemin.endsWith(QLatin1Char('/')) || chemin.endsWith(QLatin1Char('\\'))))
        chemin.chop(1);
    return chemin;
}

bool creeDossier(const QString &chemin)
{
    // QDir::mkdir fails when the folder already exists or its parent is missing.
    return QDir().mkdir(chemin);
}

} // namespace

LigneCatalogue ligne_catalogue(const QString &texte, const QString &chemin)
{
    // Every line has exactly 50 characters: longer texts are cut and shorter ones padded with
    // spaces.
    return {texte.left(kLargeur).leftJustified(kLargeur, QLatin1Char(' ')), chemin};
}

QList<LigneCatalogue> lister_themes(const QString &dossierThemes)
{
    QList<LigneCatalogue> lignes;
    const QString racine = resoudre_chemin(dossierThemes);
    // Sorted by name without regard to case. Only folders that hold a DESCR.TXT are kept, each
    // labelled with its first line, or with nothing if the file is empty.
    const QStringList sous = QDir(racine).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QString &nom : sous) {
        const QString dossier = avec_separateur(racine) + nom;
        if (!fichier_existe(dans_dossier(dossier, QStringLiteral("DESCR.TXT"))))
            continue;
        const QStringList descr = lit_lignes(dans_dossier(dossier, QStringLiteral("DESCR.TXT")));
        lignes.append(ligne_catalogue(descr.value(0), dossier));
    }
    return lignes;
}

QString fichier_serie(const QString &dossierQuestions, int n)
{
    // Two digits at least: 7 gives "SERIE_07.TXT" and 123 gives "SERIE_123.TXT".
    return dans_dossier(dossierQuestions, QStringLiteral("SERIE_")
                                              + QString::number(n).rightJustified(2, QLatin1Char('0'))
                                              + QStringLiteral(".TXT"));
}

QString cree_questionnaire_libre(const QString &dossierQuestions, int premier, const QString &titre,
                                 QString *erreur)
{
    QString ligneTitre = titre;
    // Line breaks in the title become spaces, so the title stays on the file's second line.
    for (const QChar fin : {QLatin1Char('\r'), QLatin1Char('\n')})
        ligneTitre.replace(fin, QLatin1Char(' '));
    const QStringList lignes{QStringLiteral("000"), ligneTitre};
    const QString refus = refus_1252(lignes);
    // A non-empty answer from refus_1252 refuses the title, is passed back in erreur, and no file
    // is created.
    if (!refus.isEmpty()) {
        if (erreur)
            *erreur = refus;
        return QString();
    }
    const QByteArray octets = assemble_lignes(lignes);
    // Numbers are tried from premier (at least 1) up to 999. An existing file is skipped, not
    // rewritten. A failure stops the search, with erreur as cree_octets left it.
    for (int n = std::max(premier, 1); n <= 999; ++n) {
        const QString fichier = fichier_serie(dossierQuestions, n);
        switch (cree_octets(fichier, octets, erreur)) {
        case Creation::Cree:
            return resoudre_chemin(fichier);
        case Creation::Existe:
            continue;
        case Creation::Echec:
            return QString();
        }
    }
    if (erreur)
        *erreur = QCoreApplication::translate("Catalogue", "aucun numéro de questionnaire n'est libre jusqu'à 999");
    return QString();
}

ListeQuestionnaires lister_questionnaires(const QString &dossierQuestions)
{
    ListeQuestionnaires liste;
    // Counting goes up from prochainNumero while the files exist. The first gap ends the list, and
    // prochainNumero is left at it.
    for (;;) {
        const QString fichier = fichier_serie(dossierQuestions, liste.prochainNumero);
        if (!fichier_existe(fichier))
            break;
        liste.lignes.append(ligne_catalogue(lit_entete(fichier).intitule, fichier));
        ++liste.prochainNumero;
    }
    // A file that exists but cannot be read ends the list too. A number past
    // it would be neither listed nor played, and the file itself must not be
    // replaced: it blocks the numbering.
    const QFileInfo suivant(resoudre_chemin(fichier_serie(dossierQuestions, liste.prochainNumero)));
    // isSymLink also catches a link to nothing, for which exists() is false.
    if (suivant.exists() || suivant.isSymLink()) {
        liste.bloquant = suivant.filePath();
        // The reasons are tested in order: a folder, a dangling link, a file that is not ordinary,
        // and otherwise an unreadable file.
        liste.raisonBloquant = suivant.isDir() ? QCoreApplication::translate("Catalogue", "c'est un dossier, pas un fichier questionnaire")
                               : suivant.isSymLink() && !suivant.exists()
                                   ? QCoreApplication::translate("Catalogue", "c'est un lien vers un fichier qui n'existe pas")
                               : !est_fichier_ordinaire(suivant.filePath())
                                   ? QCoreApplication::translate("Catalogue", "ce n'est pas un fichier ordinaire (un tube ou un périphérique)")
                                   : QCoreApplication::translate("Catalogue", "il ne peut pas être lu");
    }
    return liste;
}

DossiersTheme dossiers_du_theme(const QString &dossierTheme)
{
    const QString d = sansSeparateur(dossierTheme);
    // Trailing separators are removed first, so a path given with or without them yields the same
    // three folders, each ending with a slash.
    return {d + QStringLiteral("/IMAGES/"), d + QStringLiteral("/SON/"),
            d + QStringLiteral("/QUESTION/")};
}

QString refus_nom_repertoire(const QString &nom)
{
    // The same check as a theme brought in from an archive.
    return nom.trimmed().isEmpty() ? QString() : refus_nom_theme(nom);
}

ResultatTheme enregistre_theme(const QString &dossierThemes, const QString &nomRepertoire,
                               bool nouveau, const Descripteur &descripteur,
                               Messages &messages, const QString &titre)
{
    // An empty name returns Vide without any message.
    if (nomRepertoire.isEmpty())
        return ResultatTheme::Vide;
    const QString nom = nomRepertoire.trimmed();
    auto avertit = [&](const QString &texte) {
        messages.affiche(texte, Messages::Icone::Avertissement, Messages::Boutons::Ok, titre);
    };
    // Only a new theme's name is checked. An existing theme is reached by its name as given.
    if (nouveau) {
        const QString refus = refus_nom_repertoire(nom);
        if (!refus.isEmpty()) {
            avertit(QCoreApplication::translate("Catalogue", "Le nom de répertoire : ") + nom + QCoreApplication::translate("Catalogue", " est refusé.")
                    + kCrLf + refus);
            return ResultatTheme::Refuse;
        }
    }
    const QString dossier = resoudre_chemin(avec_separateur(dossierThemes) + nom);
    if (nouveau) {
        if (dossier_existe(dossier)) {
            avertit(QCoreApplication::translate("Catalogue", "Ce répertoire existe déjà"));
            return ResultatTheme::Existe;
        }
        // The theme folder comes first, so each subfolder has a parent. The first folder that
        // cannot be made stops the work.
        const QStringList aCreer{dossier, dossier + QStringLiteral("/QUESTION"),
                                 dossier + QStringLiteral("/IMAGES"), dossier + QStringLiteral("/SON")};
        for (const QString &d : aCreer) {
            if (!creeDossier(d)) {
                avertit(QCoreApplication::translate("Catalogue", "Le répertoire : ") + QDir::toNativeSeparators(d).toUpper()
                        + QCoreApplication::translate("Catalogue", " n'a pas pu être créé.") + kCrLf
                        + QCoreApplication::translate("Catalogue", "Vérifiez le nom et vos droits d'écriture dans le dossier des thèmes."));
                return ResultatTheme::CreationImpossible;
            }
        }
    }
    const QString descr = dans_dossier(dossier, QStringLiteral("DESCR.TXT"));
    // A write-protected descriptor is reported before any attempt to write it.
    if (protege_en_ecriture(descr)) {
        avertit(QCoreApplication::translate("Catalogue", "Le fichier descripteur : ") + QDir::toNativeSeparators(descr).toUpper()
                + QCoreApplication::translate("Catalogue", " est protégé en écriture."));
        return ResultatTheme::Protege;
    }
    QString erreur;
    // For a theme that already exists, only this descriptor write is performed.
    if (!ecrit_descripteur(dossier, descripteur, &erreur)) {
        avertit(QCoreApplication::translate("Catalogue", "Le fichier descripteur : ") + QDir::toNativeSeparators(descr).toUpper()
                + QCoreApplication::translate("Catalogue", " n'a pas pu être écrit.") + kCrLf + erreur);
        return ResultatTheme::EcritureImpossible;
    }
    return ResultatTheme::Ecrit;
}

} // namespace kav
