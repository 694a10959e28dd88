#pragma once

#include "core/lignecommande.h"

#include <QStringList>

class QTextStream;

namespace kav {

class Voix;

// The editor's command line, read with QCommandLineParser before any window:
//   --verifier DOSSIER_DU_THEME [--strict]
//     the theme check on sortie: the window's header line, then the reasons;
//     0 when the game offers the theme (weakened too, unless --strict), 1 when
//     it hides it.
//   --importer FICHIER --theme DOSSIER_DU_THEME --questionnaire NN [--forcer]
//              [--par-categorie]
//     imports into that questionnaire and saves it, creating it with the
//     file's name as its title when it does not exist; the report goes to
//     sortie and ends with the theme check; exit code 0 when at least one
//     question was taken. A number past the theme's next free one (a gap the
//     game would hide the theme for) is refused unless --forcer is given.
//     A Moodle bank's pictures and sounds are stored in the theme. With
//     --par-categorie, each category of the file fills its own questionnaire,
//     NN then the following numbers, a new one titled after its category.
//   --exporter DOSSIER_DU_THEME NN FICHIER.gift|FICHIER.xml
//     writes the questionnaire as GIFT, or as Moodle XML with its pictures
//     and sounds when the name ends with ".xml".
//   --exporter-theme DOSSIER_DU_THEME FICHIER.kavrilo [--tout]
//     writes the theme as one archive: only what it uses, or every file.
//   --importer-theme FICHIER [--nom NOM] [--dossier DOSSIER]
//     brings the theme of an archive into the themes folder of the program
//     folder (or of the --dossier given), under NOM or the archive's name; a
//     theme of that name already there is never touched: the archive's name
//     then becomes the first free one of NOM_2, NOM_3... (a NOM given and
//     taken is refused). Ends with the theme's check.
//   --fenetre [FICHIER.kavrilo]
//     the editor's window, importing that archive in it, as a double click
//     on the file starts it.
//   --ajouter FICHIER... --theme DOSSIER_DU_THEME
//     converts each picture or sound and stores it in the theme's IMAGES or
//     SON folder, printing each stored name; a name already there, in any
//     case, is not replaced; exit code 1 when any file was not brought in.
//   --resultats DOSSIER_DU_THEME [NN]
//     the table of what the class got wrong, from the class record, for the
//     theme (and that questionnaire), hardest first, as text.
//   --voix DOSSIER_DU_THEME NN
//     gives every question of that questionnaire that has no sound the voice
//     of its text (SON/S03_Q012.WAV...), attaches it and saves the
//     questionnaire, printing each file made. A file of that name already in
//     SON is never replaced. 1 when the voice is missing (with its reason),
//     the questionnaire is missing, unreadable or write-protected, or a
//     question got no sound.
//   --langues DOSSIER_DU_THEME QUESTIONS REPONSES
//     sets the languages of the theme's questions and of its answers (codes
//     such as fr, en, de) in its descriptor; an unknown code is refused with
//     the list of codes, a missing descriptor or a write-protected one gives
//     1.
//   --help, --version: the French usage or the version on sortie, 0.
// A bad command line gives the reason and the usage on erreurs, and 2.
// arguments are the program's arguments without the program's name.

// The editor's options and usage; programme is the name the usage shows.
LigneCommande ligne_commande_editeur(const QString &programme);

// Runs the command that the arguments give (or the usage, the version, the
// refusal of a bad command line) and gives the exit code. voix: the speech
// engine for --voix and --verifier, none when the program has none.
int execute_commande_editeur(const QStringList &arguments, QTextStream &sortie,
                             QTextStream &erreurs, Voix *voix = nullptr);

// Whether the command line read starts the window: no command, or
// "--fenetre [FICHIER.kavrilo]", as the desktop starts the editor.
bool ouvre_la_fenetre(const LigneCommande &ligne);
// The archive to import in the editor's window ("--fenetre FICHIER"), empty
// when the command line asks for none.
QString theme_a_importer_en_fenetre(const LigneCommande &ligne);
QString theme_a_importer_en_fenetre(const QStringList &arguments);

// Whether the command draws pictures (an SVG's text needs fonts, so a GUI
// application, which runs on the offscreen platform: still no window and no
// display).
bool commande_dessine(const LigneCommande &ligne);
// Whether the command measures text as the board draws it (the check's
// labels): the widgets' application and fonts, offscreen, still no window.
bool commande_mesure_du_texte(const LigneCommande &ligne);

} // namespace kav
