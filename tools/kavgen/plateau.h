#pragma once

#include <QImage>
#include <QMap>
#include <QString>

namespace kavgen {

// The pictures of the board, by file name of the resources folder: the 13 × 4
// road squares ("eo00.bmp" ... "de11.bmp"), the grass "gg.bmp", the turn
// indicator "J1.BMP" to "J7.BMP" with the title screen's "J0.BMP" and
// "J8.BMP", and the four choice bars.
QMap<QString, QImage> images_plateau();

// One road square: entree and sortie are the letters of the tag ("d", "e"
// for the start square); rouge and bleu whether each car stands on it.
QImage case_route(QChar entree, QChar sortie, bool rouge, bool bleu);
QImage case_herbe();

} // namespace kavgen
