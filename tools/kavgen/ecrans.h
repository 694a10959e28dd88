#pragma once

#include <QImage>
#include <QMap>
#include <QString>

namespace kavgen {

// The pictures of the title screen, the question window and the end of the
// game, by file name of the resources folder: "TITRE.BMP", "TACOT.BMP", the
// four player buttons, the "Quitter" button ("BTNQUITA.BMP", pressed
// "BTNQUITE.BMP"), the reading switch on and off ("LECTON.BMP",
// "LECTOFF.BMP"), "btnch1.BMP" and "btnch2.bmp", "GAGNE_R.BMP",
// "GAGNE_B.BMP", "C_FINI.BMP" and "PAL16.BMP".
QMap<QString, QImage> images_ecrans();

} // namespace kavgen
