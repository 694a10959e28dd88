#include "importtheme.h"

#include "dossiers.h"
#include "verrou.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace kav {

namespace {

QString guillemets(const QString &nom)
{
    return QStringLiteral("« ") + nom + QStringLiteral(" »");
}

// The files of a folder, as paths below it, every level down.
QStringList fichiersSous(const QString &racine)
{
    QStringList chemins;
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
    if (!QFileInfo::exists(dans_dossier(dossier, nom)))
        return nom;
    for (int n = 2;; ++n) {
        const QString essai = nom + QLatin1Char('_') + QString::number(n);
        if (!QFileInfo::exists(dans_dossier(dossier, essai)))
            return essai;
    }
}

AnalyseArchive analyse_fichier_archive(const QString &fichier, QString *erreur)
{
    QFile source(fichier);
    if (!source.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Le fichier %1 ne peut pas être lu : %2")
                          .arg(QDir::toNativeSeparators(fichier), source.errorString());
        return {};
    }
    AnalyseArchive analyse = analyse_archive(source, fichier);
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
        bilan.erreur = QStringLiteral("Le fichier %1 ne peut pas être lu : %2")
                           .arg(QDir::toNativeSeparators(fichier), source.errorString());
        return bilan;
    }
    const AnalyseArchive analyse = analyse_archive(source, fichier);
    if (!analyse.accepte()) {
        bilan.erreur = QStringLiteral("Le thème n'est pas importé, rien n'a été écrit :\n") + analyse.raisons();
        return bilan;
    }
    QString nom = nomDonne.isEmpty() ? analyse.controle.nomTheme : nomDonne;
    const QString raisonNom = raison_nom_theme(nom);
    if (!raisonNom.isEmpty()) {
        bilan.erreur = QStringLiteral("Le nom ") + guillemets(nom) + QStringLiteral(" ne convient pas : ") + raisonNom
                     + QLatin1Char('.');
        return bilan;
    }
    const QString dossierThemes = avec_separateur(resoudre_chemin(avec_separateur(dossierThemesDonne)));
    if (!QDir().mkpath(dossierThemes)) {
        bilan.erreur = QStringLiteral("Le dossier des thèmes %1 ne peut pas être créé.")
                           .arg(QDir::toNativeSeparators(dossierThemes));
        return bilan;
    }
    const QString existant = dans_dossier(dossierThemes, nom);
    const bool existe = QFileInfo::exists(existant);
    if (existe) {
        if (siExiste == SiThemeExiste::Refuser) {
            bilan.erreur = QStringLiteral("Un thème ") + guillemets(QFileInfo(existant).fileName())
                         + QStringLiteral(" existe déjà : rien n'a été écrit.");
            return bilan;
        }
        if (siExiste == SiThemeExiste::NouveauNom)
            nom = nom_libre(dossierThemes, nom);
        else if (!QFileInfo(existant).isDir()) {
            bilan.erreur = guillemets(existant) + QStringLiteral(" n'est pas un dossier de thème.");
            return bilan;
        }
    }
    const bool complete = existe && siExiste == SiThemeExiste::AjouterManquants;

    // Beside the themes folder, on the same disk, so that the last step is a
    // rename; inside it only when its parent cannot be written.
    const QString parent = QFileInfo(QDir::cleanPath(dossierThemes)).absolutePath();
    std::optional<QTemporaryDir> temporaire;
    temporaire.emplace(parent + QStringLiteral("/.kavrilo-import-XXXXXX"));
    if (!temporaire->isValid())
        temporaire.emplace(dossierThemes + QStringLiteral(".kavrilo-import-XXXXXX"));
    if (!temporaire->isValid()) {
        bilan.erreur = QStringLiteral("Aucun dossier temporaire ne peut être créé près de %1.")
                           .arg(QDir::toNativeSeparators(dossierThemes));
        return bilan;
    }
    const QString deballe = temporaire->path() + QLatin1Char('/') + nom;
    if (!source.seek(0) || !extrait_theme(source, analyse.controle, deballe, &bilan.erreur)) {
        if (bilan.erreur.isEmpty())
            bilan.erreur = source.errorString();
        bilan.erreur = QStringLiteral("Le thème n'est pas importé : ") + bilan.erreur;
        return bilan;
    }

    if (!complete) {
        const QString cible = dossierThemes + nom;
        if (!QDir().rename(deballe, cible)) {
            bilan.erreur = QStringLiteral("Le thème n'a pas pu être mis en place dans %1.")
                               .arg(QDir::toNativeSeparators(cible));
            return bilan;
        }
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
            QDir().mkpath(QFileInfo(cible).absolutePath());
            if (!QFile::rename(deballe + QLatin1Char('/') + chemin, cible)) {
                bilan.erreur = QStringLiteral("Le fichier %1 n'a pas pu être ajouté au thème (%2 fichiers ajoutés).")
                                   .arg(QDir::toNativeSeparators(cible))
                                   .arg(bilan.ajoutes);
                return bilan;
            }
            ++bilan.ajoutes;
        }
        for (const QString &d : analyse.controle.dossiers)
            QDir().mkpath(resoudre_chemin(theme + d));
        nom = QFileInfo(existant).fileName();
    }
    bilan.fait = true;
    bilan.complete = complete;
    bilan.nom = nom;
    bilan.dossierTheme = avec_separateur(dans_dossier(dossierThemes, nom));
    return bilan;
}

} // namespace kav
