#pragma once

#include "archivetheme.h"

#include <QString>

namespace kav {

// Bringing a theme in from its archive. Everything is judged before anything
// is written; the theme is then unpacked into a temporary folder beside the
// themes folder and renamed into place, so a failure leaves no half theme.

// When the themes folder already holds a theme of that name (any case).
enum class SiThemeExiste {
    Refuser,          // stop with a reason
    NouveauNom,       // take the first free name among NOM_2, NOM_3...
    AjouterManquants, // add only the files the theme lacks, never replace one
};

// The first free name for a theme: nom itself, or nom + "_2", "_3"...
QString nom_libre(const QString &dossierThemes, const QString &nom);

// The archive judged from its file.
AnalyseArchive analyse_fichier_archive(const QString &fichier, QString *erreur);

struct BilanImport
{
    bool fait = false;
    QString erreur;       // every reason of a refusal or failure, in French
    QString nom;          // the theme's name in the themes folder
    QString dossierTheme; // its folder, ending with '/'
    int ajoutes = 0;      // files added to an existing theme
    int gardes = 0;       // files of an existing theme kept as they were
    bool complete = false; // the files were added to an existing theme
};

// Imports the theme of fichier into dossierThemes, under nom when it is not
// empty, otherwise under the archive's name.
BilanImport importe_theme(const QString &fichier, const QString &dossierThemes, const QString &nom,
                          SiThemeExiste siExiste);

} // namespace kav
