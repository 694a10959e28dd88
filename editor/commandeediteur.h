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
//   --resultats DOSSIER_DU_THEME [NN]
//     the table of what the class got wrong, from the class record, for the
//     theme (and that questionnaire), hardest first, as text.
// arguments are the program's arguments without the program's name.
bool est_commande_editeur(const QStringList &arguments);
int execute_commande_editeur(const QStringList &arguments, QTextStream &sortie,
                             QTextStream &erreurs);

} // namespace kav
