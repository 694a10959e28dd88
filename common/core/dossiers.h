#pragma once

#include <QString>

namespace kav {

class Messages;

// The folders of one run. Each path ends with '/'. The game fills ressources,
// themes and utilisateur at start and circuits when a game begins; the editor
// fills themes at start and circuits when its circuit window opens.
struct Dossiers
{
    QString programme;
    QString ressources;
    QString themes;
    QString circuits;
    QString utilisateur;
};

// The one set of folder paths of the running program.
Dossiers &dossiers();

// The global paths under their usual names.
inline QString &dossier_programme() { return dossiers().programme; }
inline QString &dossier_ressources() { return dossiers().ressources; }
inline QString &dossier_themes() { return dossiers().themes; }
inline QString &dossier_circuits() { return dossiers().circuits; }
inline QString &dossier_utilisateur() { return dossiers().utilisateur; }

// Appends '/' when the path does not already end with a separator.
QString avec_separateur(const QString &chemin);

// Finds an existing file or folder whatever the letter case of each part of
// the path ("THEMES/Math/descr.txt" finds "themes/MATH/DESCR.TXT"). Parts
// that exist in no case are kept as given, so the result also serves to
// create a new file beside existing ones. Exact matches are preferred. Each
// folder's listing is kept in an index, so a look-up costs a map access once
// the folder has been listed; files changed by another program are still seen.
QString resoudre_chemin(const QString &chemin);

// The key under which names are compared without regard to case: two names
// have the same key exactly when QString::compare(..., Qt::CaseInsensitive)
// calls them equal. Sets and maps of names use it.
QString cle_sans_casse(const QString &nom);

// resoudre_chemin(dossier + nom).
QString dans_dossier(const QString &dossier, const QString &nom);

bool dossier_existe(const QString &chemin);

// Creates chemin and every missing folder above it. The first failure is
// reported (title "Problème !") and ends the walk; folders made before stay.
// Returns false after a failure.
bool cree_dossiers(const QString &chemin, Messages &messages);

// Only number 5, the user's documents folder, is used. No trailing separator;
// empty when the platform has none.
QString dossier_special(int numero);

// The start-up steps of each program (the game also makes sure its per-user
// folder exists).
void initialise_dossiers_jeu(const QString &dossierExecutable, Messages &messages);
void initialise_dossiers_editeur(const QString &dossierExecutable);

} // namespace kav
