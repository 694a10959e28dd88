#pragma once

#include <QStringList>

class QTextStream;

namespace kav {

// The editor's work without a window, for a whole bank at once:
//   --importer FICHIER --theme DOSSIER_DU_THEME --questionnaire NN
//     imports into that questionnaire and saves it, creating it with the
//     file's name as its title when it does not exist; the report goes to
//     sortie; exit code 0 when at least one question was taken.
//   --exporter DOSSIER_DU_THEME NN FICHIER.gift
//     writes the questionnaire as GIFT.
//   --ajouter FICHIER... --theme DOSSIER_DU_THEME
//     converts each picture or sound and stores it in the theme's IMAGES or
//     SON folder, printing each stored name; a name already there, in any
//     case, is not replaced; exit code 1 when any file was not brought in.
// arguments are the program's arguments without the program's name.
bool est_commande_editeur(const QStringList &arguments);
// Whether the command draws pictures (an SVG's text needs fonts, so a GUI
// application, which runs on the offscreen platform: still no window and no
// display).
bool commande_dessine(const QStringList &arguments);
int execute_commande_editeur(const QStringList &arguments, QTextStream &sortie,
                             QTextStream &erreurs);

} // namespace kav
