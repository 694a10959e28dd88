#pragma once

#include "core/theme.h"

#include <QList>
#include <QString>

namespace kav {

class Messages;

// The rows of the chooser's lists: a description or title shown on 50
// characters, and the full path the row stands for.
struct LigneCatalogue
{
    QString texte;  // padded with spaces or cut to 50 characters
    QString chemin; // theme folder without final separator, or questionnaire file

    QString ligne() const { return texte + chemin; }
};

LigneCatalogue ligne_catalogue(const QString &texte, const QString &chemin);

// Themes: the sub-folders of the themes folder that hold "DESCR.TXT", in
// alphabetical order of folder names, each with its description.
QList<LigneCatalogue> lister_themes(const QString &dossierThemes);

// Questionnaires of a theme: "SERIE_01.TXT" onward, up to the first number
// without a readable file; prochainNumero is that number. When a file of that
// number exists but cannot be read (or is a folder), it blocks the numbering:
// bloquant names it, with the reason in plain French. No new questionnaire
// can then be made, since the list and the game both stop before it and would
// never show one numbered past it, and the file itself is never replaced.
struct ListeQuestionnaires
{
    QList<LigneCatalogue> lignes;
    int prochainNumero = 1;
    QString bloquant;       // the file that blocks the numbering, or ""
    QString raisonBloquant; // why it cannot be listed
};
ListeQuestionnaires lister_questionnaires(const QString &dossierQuestions);

// The file "SERIE_" + n with at least two digits + ".TXT" in that folder.
QString fichier_serie(const QString &dossierQuestions, int n);

// Creates a new questionnaire ("000" and its title) under the first number
// from premier that no file has, never writing over one: a questionnaire
// another editor created meanwhile under that number is left as it is and
// the next number taken. The file made, or "" with *erreur (a title that
// Windows-1252 cannot hold, a folder that cannot be written).
QString cree_questionnaire_libre(const QString &dossierQuestions, int premier, const QString &titre,
                                 QString *erreur = nullptr);

// The three folders of a theme (each ending with '/').
struct DossiersTheme
{
    QString images;
    QString sons;
    QString questions;
};
DossiersTheme dossiers_du_theme(const QString &dossierTheme);

// Why a typed folder name cannot name one folder directly inside the themes
// folder ("" when it can). Spaces around the name are ignored; a blank name
// is accepted here, as it names the themes folder itself. A hidden name
// (a leading dot) and the archive folders' names are refused too.
QString refus_nom_repertoire(const QString &nom);

// Creating a theme or changing its descriptor, with the editor's warnings.
enum class ResultatTheme { Ecrit, Vide, Refuse, Existe, CreationImpossible, Protege, EcritureImpossible };
ResultatTheme enregistre_theme(const QString &dossierThemes, const QString &nomRepertoire,
                               bool nouveau, const Descripteur &descripteur,
                               Messages &messages, const QString &titre);

} // namespace kav
