/*
 * Imports a theme archive into the themes folder. The archive is analysed and its name checked,
 * then it is extracted into a temporary folder near the themes folder and moved into place by a
 * rename. When a theme of that name already exists, SiThemeExiste chooses between refusing,
 * importing under a free name from nom_libre, and adding only the missing files to the existing
 * theme. A new theme listed under a description that another theme already has gets a copy
 * description before the move. BilanImport carries the outcome, the counts and any error, and
 * turns them into the message shown.
 */
#include "importtheme.h"

#include "dossiers.h"
#include "verrou.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ImportTheme)
};

} // namespace

namespace {

QString guillemets(const QString &nom)
{
    return Textes::tr("« ") + nom + Textes::tr(" »");
}

// The files of a folder, as paths below it, every level down.
QStringList fichiersSous(const QString &racine)
{
    QStringList chemins;
    // Hidden files are included, so dot files from the archive are moved or counted like the
    // others.
    QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir base(racine);
    while (it.hasNext()) {
        const QString chemin = it.next();
        // An editor's lock from the tree the archive was made on is no lock here.
        if (!Verrou::est_fichier_verrou(chemin))
            chemins.append(base.relativeFilePath(chemin));
    }
    return chemins;
}

} // namespace

QString nom_libre(const QString &dossierThemes, const QString &nom)
{
    const QString dossier = avec_separateur(dossierThemes);
    // The first suffix tried is _2: if "Animaux" and "Animaux_2" are both taken, the result is
    // "Animaux_3"; the loop has no bound and stops at the first name not on disk.
    if (!QFileInfo::exists(dans_dossier(dossier, nom)))
        return nom;
    for (int n = 2;; ++n) {
        const QString essai = nom + QLatin1Char('_') + QString::number(n);
        if (!QFileInfo::exists(dans_dossier(dossier, essai)))
            return essai;
    }
}

Descripteur descripteur_archive(const AnalyseArchive &analyse)
{
    // The descriptor is the archive's DESCR.TXT under the checked prefix, matched without regard
    // to case; an archive without one gives a default Descripteur.
    const QString nom = analyse.controle.prefixe + QStringLiteral("DESCR.TXT");
    for (auto it = analyse.lecture.textes.constBegin(); it != analyse.lecture.textes.constEnd(); ++it) {
        if (it.key().compare(nom, Qt::CaseInsensitive) == 0)
            return descripteur_depuis_octets(it.value());
    }
    return Descripteur();
}

QString description_listee(const QString &description)
{
    // Themes are compared by their description trimmed and cut to 50 characters, so two
    // descriptions that differ only after the 50th character count as the same.
    return description.trimmed().left(50);
}

std::optional<ThemeTrouve> theme_de_description(const QString &dossierThemes, const QString &description)
{
    const QString cherchee = description_listee(description);
    // When several themes share the description, the first one that liste_themes returns is the
    // one given.
    for (const ThemeTrouve &t : liste_themes(dossierThemes)) {
        if (description_listee(t.descripteur.description) == cherchee)
            return t;
    }
    return std::nullopt;
}

QString description_de_copie(const QString &dossierThemes, const QString &description)
{
    QStringList listees;
    for (const ThemeTrouve &t : liste_themes(dossierThemes))
        listees.append(description_listee(t.descripteur.description));
    const QString base = description.trimmed();
    if (!listees.contains(description_listee(base)))
        return base;
    // For a taken "Les animaux", this tries "Les animaux (copie)", then "Les animaux (copie 2)",
    // and so on; the base is cut so that base and suffix fit in 50 characters, so
    // description_listee never cuts off the suffix.
    for (int n = 1;; ++n) {
        const QString suite = n == 1 ? QStringLiteral(" (copie)") : QStringLiteral(" (copie %1)").arg(n);
        const QString essai = base.left(50 - suite.size()).trimmed() + suite;
        if (!listees.contains(description_listee(essai)))
            return essai;
    }
}

QStringList BilanImport::remarques() const
{
    QStringList lignes;
    // A failed import has no remarks, and neither has one that completed an existing theme; the
    // notes concern only a newly made theme.
    if (!fait || complete)
        return lignes;
    // nomArchive holds the name asked for, and nom differs from it only when nom_libre picked
    // another; the case of the letters alone does not count as a difference.
    if (!nomArchive.isEmpty() && nomArchive.compare(nom, Qt::CaseInsensitive) != 0)
        lignes << Textes::tr("Un thème « %1 » existait déjà : celui-ci est une copie, nommée « %2 ».")
                      .arg(nomArchive, nom);
    if (copie)
        lignes << Textes::tr("Un thème est déjà décrit « %1 » : la copie est décrite « %2 », pour que le "
                                 "jeu ne montre pas deux thèmes identiques.")
                      .arg(descriptionArchive, description);
    return lignes;
}

QString BilanImport::texte() const
{
    if (!fait)
        return erreur;
    if (complete)
        return Textes::tr("%1 fichier(s) ajouté(s) au thème « %2 » ; %3 fichier(s) qu'il avait déjà, "
                              "gardé(s) tel(s) quel(s).")
            .arg(ajoutes)
            .arg(nom)
            .arg(gardes);
    return (QStringList{Textes::tr("Thème « %1 » importé dans %2 (%3 fichiers).")
                            .arg(nom, QDir::toNativeSeparators(dossierTheme))
                            .arg(ajoutes)}
            + remarques())
        .join(QStringLiteral("\r\n"));
}

AnalyseArchive analyse_fichier_archive(const QString &fichier, QString *erreur)
{
    QFile source(fichier);
    if (!source.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = Textes::tr("Le fichier %1 ne peut pas être lu : %2")
                          .arg(QDir::toNativeSeparators(fichier), source.errorString());
        return {};
    }
    AnalyseArchive analyse = analyse_archive(source, fichier);
    // erreur is emptied when the archive is accepted, so a caller can test it without looking at
    // the analysis.
    if (erreur)
        *erreur = analyse.accepte() ? QString() : analyse.raisons();
    return analyse;
}

BilanImport importe_theme(const QString &fichier, const QString &dossierThemesDonne, const QString &nomDonne,
                          SiThemeExiste siExiste)
{
    BilanImport bilan;
    QFile source(fichier);
    if (!source.open(QIODevice::ReadOnly)) {
        bilan.erreur = Textes::tr("Le fichier %1 ne peut pas être lu : %2")
                           .arg(QDir::toNativeSeparators(fichier), source.errorString());
        return bilan;
    }
    const AnalyseArchive analyse = analyse_archive(source, fichier);
    if (!analyse.accepte()) {
        bilan.erreur = Textes::tr("Le thème n'est pas importé, rien n'a été écrit :\n") + analyse.raisons();
        return bilan;
    }
    // An empty nomDonne keeps the name that the archive's control gives.
    QString nom = nomDonne.isEmpty() ? analyse.controle.nomTheme : nomDonne;
    bilan.nomArchive = nom;
    const QString raisonNom = raison_nom_theme(nom);
    if (!raisonNom.isEmpty()) {
        bilan.erreur = Textes::tr("Le nom ") + guillemets(nom) + Textes::tr(" ne convient pas : ") + raisonNom
                     + QLatin1Char('.');
        return bilan;
    }
    // Adding the separator both before and after resolving keeps a trailing separator on the
    // folder; the plain concatenation dossierThemes + nom further down relies on it.
    const QString dossierThemes = avec_separateur(resoudre_chemin(avec_separateur(dossierThemesDonne)));
    if (!QDir().mkpath(dossierThemes)) {
        bilan.erreur = Textes::tr("Le dossier des thèmes %1 ne peut pas être créé.")
                           .arg(QDir::toNativeSeparators(dossierThemes));
        return bilan;
    }
    const QString existant = dans_dossier(dossierThemes, nom);
    const bool existe = QFileInfo::exists(existant);
    if (existe) {
        if (siExiste == SiThemeExiste::Refuser) {
            bilan.erreur = Textes::tr("Un thème ") + guillemets(QFileInfo(existant).fileName())
                         + Textes::tr(" existe déjà : rien n'a été écrit.");
            return bilan;
        }
        // Any choice other than Refuser and NouveauNom adds files to the existing theme, which
        // needs the existing path to be a folder.
        if (siExiste == SiThemeExiste::NouveauNom)
            nom = nom_libre(dossierThemes, nom);
        else if (!QFileInfo(existant).isDir()) {
            bilan.erreur = guillemets(existant) + Textes::tr(" n'est pas un dossier de thème.");
            return bilan;
        }
    }
    // Only adding to an existing theme counts as completing; a NouveauNom import over a taken name
    // makes a new theme.
    const bool complete = existe && siExiste == SiThemeExiste::AjouterManquants;

    // Beside the themes folder, on the same disk, so that the last step is a
    // rename; inside it only when its parent cannot be written.
    const QString parent = QFileInfo(QDir::cleanPath(dossierThemes)).absolutePath();
    // QTemporaryDir cannot be assigned, so std::optional lets a second attempt be built in place
    // of the first; by default the folder, with whatever is left in it, such as a half-extracted
    // theme after an error, is removed when the function returns.
    std::optional<QTemporaryDir> temporaire;
    temporaire.emplace(parent + QStringLiteral("/.kavrilo-import-XXXXXX"));
    if (!temporaire->isValid())
        temporaire.emplace(dossierThemes + QStringLiteral(".kavrilo-import-XXXXXX"));
    if (!temporaire->isValid()) {
        bilan.erreur = Textes::tr("Aucun dossier temporaire ne peut être créé près de %1.")
                           .arg(QDir::toNativeSeparators(dossierThemes));
        return bilan;
    }
    const QString deballe = temporaire->path() + QLatin1Char('/') + nom;
    // seek(0) rewinds the device that analyse_archive has already read; when extraction fails
    // without giving a message, the device's error text is used instead.
    if (!source.seek(0) || !extrait_theme(source, analyse.controle, deballe, &bilan.erreur)) {
        if (bilan.erreur.isEmpty())
            bilan.erreur = source.errorString();
        bilan.erreur = Textes::tr("Le thème n'est pas importé : ") + bilan.erreur;
        return bilan;
    }

    if (!complete) {
        // Listed under a description another theme has, it would look the
        // same as that one in the game: the copy says it is one.
        if (const std::optional<Descripteur> d = lit_descripteur(deballe)) {
            bilan.descriptionArchive = d->description.trimmed();
            bilan.description = description_de_copie(dossierThemes, d->description);
            if (bilan.description != bilan.descriptionArchive) {
                Descripteur copie = *d;
                copie.description = bilan.description;
                if (!ecrit_descripteur(deballe, copie, &bilan.erreur)) {
                    bilan.erreur = Textes::tr("Le thème n'est pas importé : ") + bilan.erreur;
                    return bilan;
                }
                bilan.copie = true;
            }
        }
        const QString cible = dossierThemes + nom;
        // A single rename puts the whole extracted folder in place; the temporary folder was made
        // beside or inside the themes folder so that this rename stays on the same disk.
        if (!QDir().rename(deballe, cible)) {
            bilan.erreur = Textes::tr("Le thème n'a pas pu être mis en place dans %1.")
                               .arg(QDir::toNativeSeparators(cible));
            return bilan;
        }
        // Counted from the archive's checked file list, not from the files now on disk.
        bilan.ajoutes = analyse.controle.fichiers.size();
    } else {
        // Only what the theme lacks, looked up without regard to case; a
        // file it has is never replaced.
        const QString theme = avec_separateur(existant);
        for (const QString &chemin : fichiersSous(deballe)) {
            const QString cible = resoudre_chemin(theme + chemin);
            if (QFileInfo::exists(cible)) {
                ++bilan.gardes;
                continue;
            }
            // The result is not checked here: if the folder cannot be made, the rename that
            // follows fails and reports the file.
            QDir().mkpath(QFileInfo(cible).absolutePath());
            // A failure partway leaves the files already moved in the theme, and the message gives
            // their count.
            if (!QFile::rename(deballe + QLatin1Char('/') + chemin, cible)) {
                bilan.erreur = Textes::tr("Le fichier %1 n'a pas pu être ajouté au thème (%2 fichiers ajoutés).")
                                   .arg(QDir::toNativeSeparators(cible))
                                   .arg(bilan.ajoutes);
                return bilan;
            }
            ++bilan.ajoutes;
        }
        // The archive's folders are made even when they are empty, because fichiersSous lists only
        // files.
        for (const QString &d : analyse.controle.dossiers)
            QDir().mkpath(resoudre_chemin(theme + d));
        // The name reported is taken from the existing theme's path rather than from the name
        // asked for.
        nom = QFileInfo(existant).fileName();
    }
    bilan.fait = true;
    bilan.complete = complete;
    bilan.nom = nom;
    bilan.dossierTheme = avec_separateur(dans_dossier(dossierThemes, nom));
    return bilan;
}

} // namespace kav
