#pragma once

#include <QImage>
#include <QString>

namespace kavgen {

// The desktop icons of the two programs, square, with transparency: the red
// car on a road bend under a question mark for the game, and the same card
// with a pencil for the editor.
QImage icone_jeu(int taille);
QImage icone_editeur(int taille);
// The icon of a theme file (*.kavrilo): a sheet with the card in small.
QImage icone_fichier_theme(int taille);

// Writes both icons in the hicolor sizes 48, 128 and 256 under dossier, laid
// out as a theme: dossier/hicolor/<n>x<n>/apps/kavrilo.png and
// kavrilo-editeur.png, and the theme file's icon in
// dossier/hicolor/<n>x<n>/mimetypes/application-x-kavrilo-theme.png. Returns false with *erreur set on a failure.
bool ecrit_icones(const QString &dossier, QString *erreur);

} // namespace kavgen
