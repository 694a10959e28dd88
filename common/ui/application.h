#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>

class QApplication;
class QImage;

namespace kav {

// The interface language's texts (installe_traductions: ours, and Qt's own,
// Debian's qtbase_fr for French) and the font families of the designed windows
// mapped onto installed ones, the same on every machine.
void prepare_application(QApplication &application);

// The display scale of a program's windows: 1 draws them at their designed
// size. Every designed length goes through px(), every font through police()
// or points() and every picture through a_l_echelle(), so this one factor
// sizes a whole program. The editor keeps 1; the game picks its own at start.
double echelle();
void fixe_echelle(double facteur);

// "MS Sans Serif", "Arial", "Courier New" as designed, mapped to installed
// families. taille in designed points, drawn at the display scale.
QFont police(const QString &famille, double taille, bool gras = false,
             bool italique = false);

// A designed font size in points at the display scale.
double points(double taille);

// Designed twips to pixels at the display scale (15 twips a pixel at
// scale 1), rounded.
int px(int twips);

// A picture at the display scale: its designed size (one image pixel a
// designed pixel) times the scale, smoothly resampled for the screen's own
// pixel ratio so that it stays sharp on a desktop that scales too.
QPixmap a_l_echelle(const QImage &image);
// The same from a picture drawn `facteur` times larger than its designed
// size (a 2x or 3x set): it is resampled down or up from that detail.
QPixmap a_l_echelle(const QImage &image, int facteur);
// A teacher's picture at the display scale, shrunk with its shape kept when
// it would not fit `place` (logical pixels); an empty place does not limit.
QPixmap a_l_echelle_dans(const QImage &image, const QSize &place);

} // namespace kav
