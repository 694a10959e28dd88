#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kav {

class Messages;

// Which folder a program takes as its program folder (the data tree), and
// how a user's own folder is laid out from the shipped tree.
//
// The option --dossier comes first. Otherwise a program whose own folder holds
// a data tree uses it, as a folder built by run.sh or cmake --install lays it
// out. An installed package keeps its programs apart from any tree, so the
// folder is then, in this order: the environment variable KAVRILO_DOSSIER, the
// first line of the configuration file (/etc/kavrilo.conf), and otherwise the
// user's own folder (XDG data home + "/kavrilo/"), seeded from the shipped
// tree.

// Everything the choice looks at, so that a test can give its own.
struct EnvironnementDossier
{
    QString dossierExecutable; // folder of the running program
    QString option;            // value given with --dossier, empty when none
    QString variable;          // value of KAVRILO_DOSSIER, empty when unset
    QString configuration;     // path of the configuration file (may be missing)
    QString donneesUtilisateur; // XDG data home, e.g. ~/.local/share
    QString modele;            // the shipped tree that seeds a user's folder
    // Whether a folder may be written by this user; the real test when empty.
    std::function<bool(const QString &)> peutEcrire;
};

enum class OrigineDossier { Programme, Option, Variable, Configuration, Utilisateur };

struct ChoixDossier
{
    QString dossier; // ends with '/'
    OrigineDossier origine = OrigineDossier::Programme;
    // False when a folder named by the option, the variable or the
    // configuration file does not exist: nothing can be read there, and it
    // is neither made nor called read-only.
    bool existe = true;
    bool modifiable = true;
};

// For a chosen folder that does not exist, the French message that names it
// and where it was named; "" when it exists.
QString texte_dossier_absent(const ChoixDossier &choix);

// True when dossier holds "ressources/" and "themes/" (any letter case).
bool contient_arbre(const QString &dossier);

// The folder named by the configuration file: its first line that is neither
// blank nor a comment ('#') nor "resultats = ..." (the class record's
// folder), either a bare path or "dossier = path". Empty
// when the file is missing or names nothing. Only the first 64 KiB are read.
QString dossier_configure(const QString &fichier);

// The value of "--dossier DIR" or "--dossier=DIR" among the arguments (the
// program's name first, as QCoreApplication::arguments() gives them).
QString option_dossier(const QStringList &arguments);

// Whether this user can create a file in dossier (tried for real).
bool dossier_modifiable(const QString &dossier);

// The choice itself; nothing is created or written.
ChoixDossier choisit_dossier(const EnvironnementDossier &environnement);

// Lays out or updates cible from the shipped tree modele. Runs only when the
// shipped tree changed since the last time (a fingerprint of its names, sizes
// and dates is kept in cible), so a theme the teacher deleted is not brought
// back at every start. ressources/ is refreshed; a theme or circuit file is
// added only when no file of that name (any letter case) exists in cible.
struct BilanSemis
{
    bool fait = false;  // false when the shipped tree had not changed
    int ajoutes = 0;    // theme and circuit files added
    int gardes = 0;     // theme and circuit files already there, kept
    int rafraichis = 0; // files of ressources/ written
};
bool seme_dossier(const QString &modele, const QString &cible, BilanSemis *bilan,
                  QString *erreur);

// The environment of the running program: its folder, its arguments, the
// process environment, /etc/kavrilo.conf, and the shipped tree, which lies
// in ../../share/kavrilo/ from the programs (/usr/lib/kavrilo/ ->
// /usr/share/kavrilo/).
EnvironnementDossier environnement_courant(const QString &dossierExecutable,
                                           const QStringList &arguments);

// The program folder of this run: chosen, and for a user's folder created and
// seeded. A failure to seed is reported (title "Problème !") and the folder is
// used all the same.
ChoixDossier prepare_dossier(const EnvironnementDossier &environnement, Messages &messages);

// The program folder at a program's start: the environment's choice, or the
// --dossier given (option, empty for none), prepared as above. A folder that
// was named but does not exist is said in an error message with the
// program's title; the result's existe is then false and the program stops.
ChoixDossier dossier_au_lancement(const QString &dossierExecutable, const QStringList &arguments,
                                  const QString &option, Messages &messages, const QString &titre);

// The order above in French, for the programs' usage.
QString ordre_des_dossiers();

// The folder of the running programs themselves (where "Editeur" lies), which
// an installed package keeps apart from the program folder.
QString &dossier_executables();

// The teacher's guide "guide-enseignant.md": beside the programs in docs/ (a
// program folder or a build), in the package's documentation
// (../../share/doc/kavrilo from /usr/lib/kavrilo), or in the program folder's
// docs/. Empty when none is there.
QString chemin_guide_enseignant();

} // namespace kav
