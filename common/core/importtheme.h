#pragma once

#include "archivetheme.h"
#include "theme.h"

#include <QString>

#include <optional>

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

// The descriptor of the theme an archive holds (an empty one when it has
// none that was read).
Descripteur descripteur_archive(const AnalyseArchive &analyse);

// The game lists the themes by the first 50 characters of their description.
QString description_listee(const QString &description);

// The theme of the themes folder listed under that description, if any
// (the first in folder order).
std::optional<ThemeTrouve> theme_de_description(const QString &dossierThemes, const QString &description);

// The description a copy of a theme gets so that the game lists it apart:
// the description itself when no theme of the folder has it, otherwise
// followed by " (copie)", " (copie 2)"... within the 50 characters listed.
QString description_de_copie(const QString &dossierThemes, const QString &description);

// The archive judged from its file.
AnalyseArchive analyse_fichier_archive(const QString &fichier, QString *erreur);

struct BilanImport
{
    bool fait = false;
    QString erreur;       // every reason of a refusal or failure, in French
    QString nom;          // the theme's name in the themes folder
    QString nomArchive;   // the name asked for (given, or the archive's)
    QString dossierTheme; // its folder, ending with '/'
    int ajoutes = 0;      // files added to an existing theme
    int gardes = 0;       // files of an existing theme kept as they were
    bool complete = false; // the files were added to an existing theme
    // Another theme was listed under the archive's description: the theme
    // imported is described as a copy (description), the archive's own
    // description kept in descriptionArchive.
    bool copie = false;
    QString description;
    QString descriptionArchive;

    // What was done, in plain French, one sentence a line: the report of
    // the window.
    QString texte() const;
    // The sentences that say the theme is a copy (another name, another
    // description), none otherwise.
    QStringList remarques() const;
};

// Imports the theme of fichier into dossierThemes, under nom when it is not
// empty, otherwise under the archive's name. A new theme whose description
// another theme of the folder already has is described as a copy
// (description_de_copie), so that the game never lists two identical
// themes.
BilanImport importe_theme(const QString &fichier, const QString &dossierThemes, const QString &nom,
                          SiThemeExiste siExiste);

} // namespace kav
